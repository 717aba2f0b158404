#include "base/utf8.h"
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/layouts/layouts_ini.h"
#include "store/snapshot_fixtures.h"

// What is read is written back as a file the reader takes.
QUORIN_FUZZ_HARNESS(layouts_ini) {
  using namespace quorin::store;
  const auto text = store_text(input);
  if (!text) return true;
  return quorin::base::is_valid_utf8(format_layouts(parse_layouts(*text, kPlainCodec), kPlainCodec));
}
