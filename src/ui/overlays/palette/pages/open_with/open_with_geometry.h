#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/open_with/open_with.h"

namespace quorin::ui {

// The Open With page's rectangles inside the palette panel, shared by
// painting, hit-testing and scrolling. Row and button tests leave out their
// right and bottom edges.

Rect open_with_back_rect(const OpenWithPage& page, const Rect& panel);
// How many rows from the first visible one fit whole: the picker's
// programs while it is open, else the page's rows.
std::size_t open_with_visible_rows(const OpenWithPage& page, const Rect& panel);
// Move up, move down and remove of a pinned row: 22 x 22, 2 px apart, the
// last ending 14 px inside the row, centred in its first 40 px.
std::array<Rect, 3> pin_button_rects(const Rect& row);
// The scope chips from the row's x + 14, 6 px apart, then the add chip
// (120 px wide while an extension is typed).
std::vector<Rect> open_with_chip_rects(const OpenWithPage& page, const Rect& row);
// The "Show at most" chip group, right-aligned 14 px inside the row.
Rect open_with_max_group_rect(const OpenWithPage& page, const Rect& row);

}  // namespace quorin::ui
