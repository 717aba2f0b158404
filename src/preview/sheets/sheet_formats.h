#pragma once

#include <cstdint>
#include <optional>

#include "preview/sheets/sheet_preview.h"
#include "preview/sheets/sheet_zip.h"

// One reader per workbook format; each clamps the sheet index to the last
// sheet and gives none for anything it cannot read.
namespace quorin::preview {

std::optional<SheetPreview> read_xls_sheet(const WorkbookSource& source, std::uint64_t sheet);
std::optional<SheetPreview> read_xlsx_sheet(const WorkbookSource& source, std::uint64_t sheet);
std::optional<SheetPreview> read_xlsb_sheet(const WorkbookSource& source, std::uint64_t sheet);
std::optional<SheetPreview> read_ods_sheet(const WorkbookSource& source, std::uint64_t sheet);

}  // namespace quorin::preview
