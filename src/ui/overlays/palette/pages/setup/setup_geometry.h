#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/setup/setup_page.h"

namespace quorin::ui {

// The install and integration page's rectangles inside the palette panel,
// laid out once a frame for painting and hit-testing alike.
Rect setup_back_rect(const SetupPage& page, const Rect& panel);
Rect setup_primary_rect(const SetupPage& page, const Rect& panel);
// Only over an installation.
std::optional<Rect> setup_second_rect(const SetupPage& page, const Rect& panel);
// Switch n (0 to 3).
Rect setup_switch_rect(std::size_t n, const Rect& panel);
// The new-window row and its switch, while the row shows.
std::optional<Rect> setup_extra_row_rect(const SetupPage& page, const Rect& panel);
std::optional<Rect> setup_extra_switch_rect(const SetupPage& page, const Rect& panel);

}  // namespace quorin::ui
