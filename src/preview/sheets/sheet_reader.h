#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "preview/sheets/sheet_preview.h"

namespace quorin::preview {

// The preview of one sheet of a workbook file, opened by its extension
// (xls/xla, xlsx/xlsm/xlam, xlsb, ods; any other tries each reader in turn).
// The index is clamped to the last sheet. None for an unreadable,
// password-protected or unrecognised workbook.
std::optional<SheetPreview> read_sheet_preview(std::string_view path, std::uint64_t sheet);

// The same for a workbook read whole (an archive item), its format told by
// its content.
std::optional<SheetPreview> read_sheet_preview_from_bytes(const std::string& bytes, std::uint64_t sheet);

}  // namespace quorin::preview
