#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// The n-th shown row of the open visibility page inside the palette's
// panel; none while the page is closed or past its last row.
std::optional<Rect> visibility_page_row_rect(const PaletteState& state, std::size_t n, const Rect& panel);

}  // namespace quorin::ui
