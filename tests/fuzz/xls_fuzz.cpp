#include <string>

#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_workbook.h"
#include "preview/sheets/sheet_reader.h"

// Any bytes read as a legacy workbook (xls) held in memory.
QUORIN_FUZZ_HARNESS(xls) {
  const std::string bytes(input);
  if (!bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return true;  // read as a zip workbook otherwise
  return sheet_fits(quorin::preview::read_sheet_preview_from_bytes(bytes, 0));
}
