#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "preview/sheets/sheet_preview.h"

namespace quorin::preview {

// A read sheet as bytes, for a sheet read in another process: the names,
// the sheet shown, the used range's size and the kept cells. Shaped texts
// and column widths are not carried: they are made where the sheet is shown.
std::string encode_sheet_preview(const SheetPreview& sheet);
// None when the bytes are not one whole encoded sheet (cut short, trailing
// bytes, counts beyond the preview's limits).
std::optional<SheetPreview> decode_sheet_preview(std::string_view bytes);

}  // namespace quorin::preview
