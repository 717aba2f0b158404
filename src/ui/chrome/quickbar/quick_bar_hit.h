#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"

namespace quorin::ui {

// The bar's layout in one window, with what the hit-tests need besides.
struct QuickBarView {
  const QuickBar& bar;
  const QuickBarLayout& layout;
  float width = 0;  // the window's
  QuickBarMetrics metrics{};
};

// The first rect under the point that holds a real item.
std::optional<std::size_t> quick_bar_item_at(const QuickBar& bar, std::span<const QuickBarItemRect> items, float x,
                                             float y);

// What lies under the point: a pop-up row, the overflow button or an item
// (enabled or not by `enable`).
QuickBarHit quick_bar_hit(const QuickBarView& view, float x, float y, std::uint64_t enable);

// Inside the bar or an open pop-up; false when the bar is hidden.
bool pointer_over_quick_bar(const QuickBarView& view, float x, float y);
bool pointer_over_quick_bar_popup(const QuickBarView& view, float x, float y);

// Within one first-row height of the bar.
bool near_quick_bar(const QuickBarView& view, float x, float y);

// Stores the hover; true when it changed.
bool set_quick_bar_hover(QuickBar& bar, const QuickBarHit& hit);

// Closes both pop-ups; true when one was open.
bool close_quick_bar_popups(QuickBar& bar);

bool inside_rect(const Rect& r, float x, float y);

}  // namespace quorin::ui
