#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page.h"

namespace quorin::ui {

// The Quick Bar page's rectangles inside the palette panel, shared by
// painting, hit-testing and scrolling: 34-px rows under the header and the
// filter line, 8 px inside the panel.

// The addresses of a row's chip labels, as the segment painters take them.
template <std::size_t N>
std::array<const text::TextLayout*, N> quick_bar_label_pointers(const std::array<text::TextLayout, N>& labels) {
  std::array<const text::TextLayout*, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = &labels[i];
  return out;
}

Rect quick_bar_back_rect(const QuickBarPage& page, const Rect& panel);
// "Reset buttons", its right edge 52 px inside the panel's.
Rect quick_bar_reset_rect(const QuickBarPage& page, const Rect& panel);
// The rows that fit the panel from the first visible one, at most those
// left to show.
std::size_t quick_bar_visible_rows(const QuickBarPage& page, const Rect& panel);
// A bar row's move up, move down and remove, and an available row's add
// (where remove sits).
struct QuickBarRowButtons {
  Rect up, down, remove;
};
QuickBarRowButtons quick_bar_row_buttons(const Rect& row);
// The chips of the "Show as", "Button labels" and scale rows.
std::array<Rect, 3> quick_bar_layout_chips(const QuickBarPage& page, const Rect& row);
std::array<Rect, 3> quick_bar_label_chips(const QuickBarPage& page, const Rect& row);
std::array<Rect, 5> quick_bar_scale_chips(const QuickBarPage& page, const Rect& row);

}  // namespace quorin::ui
