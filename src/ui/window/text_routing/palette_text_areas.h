#pragma once

#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// Where the input method's candidates go for the palette's field, in
// window pixels of a window of the given logical size, with the caret
// `caret` px into the field's shown text: the "Specific Folder" row's
// folder input while it is open, else the open page's input row, else the
// query field in the header. None while the palette is hidden or the
// folder input's row is scrolled away. At caret 0 the area starts where
// the field's text does.
std::optional<Rect> palette_text_area(const PaletteState& palette, float caret, std::uint32_t window_w,
                                      std::uint32_t window_h);

}  // namespace quorin::ui
