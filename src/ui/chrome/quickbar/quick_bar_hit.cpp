/*
 * Turns a point in the window into what the bar shows there, and updates the hover and pop-up
 * state kept in the bar. A point is tried against the folder drop-down, then the overflow list,
 * then the bar's buttons and items, so an open list wins over what it covers. The list rects come
 * from the same layout functions the painter calls, which keeps hits in step with the picture.
 */
#include "ui/chrome/quickbar/quick_bar_hit.h"

#include <cmath>

#include "ui/chrome/quickbar/quick_bar_cell.h"

namespace quorin::ui {

namespace {

// The pop-up row under y, when it is one of the rows shown.
std::optional<std::size_t> popup_row(const Rect& rect, std::size_t count, float y, const QuickBarMetrics& m) {
  // Rows start 4 below the list's top. With rect.y at 100 and rows 24 high, y = 130 gives floor(26
  // / 24) = 1, the second row.
  const float row = std::floor((y - rect.y - 4.0F) / quick_bar_popup_row_height(m));
  // The top padding gives a negative row and the bottom padding one past the last. Both are ruled
  // out before the cast, since converting a negative float to an unsigned type is undefined.
  if (row < 0.0F || row >= static_cast<float>(std::min(count, kQuickBarPopupRows))) return std::nullopt;
  return static_cast<std::size_t>(row);
}

QuickBarHit popup_hit(QuickBarHitKind kind, std::size_t payload) {
  return QuickBarHit{kind, payload, QuickBarHitTag::popup, payload};
}

}  // namespace

bool inside_rect(const Rect& r, float x, float y) {
  // The right and bottom edges are excluded, so two rects that touch never both claim a point.
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

std::optional<std::size_t> quick_bar_item_at(const QuickBar& bar, std::span<const QuickBarItemRect> items, float x,
                                             float y) {
  for (const QuickBarItemRect& item : items) {
    if (item.cell < bar.cells.size() && is_real_cell(bar.cells[item.cell].kind) && inside_rect(item.rect, x, y)) {
      return item.cell;
    }
  }
  return std::nullopt;
}

QuickBarHit quick_bar_hit(const QuickBarView& view, float x, float y, std::uint64_t enable) {
  const QuickBar& bar = view.bar;
  if (bar.style.rows == 0) return {};
  if (const auto rect = quick_bar_dropdown_rect(bar, view.layout, view.width, view.metrics);
      rect && inside_rect(*rect, x, y)) {
    const std::size_t count = bar.dropdown->entries.size();
    const auto row = popup_row(*rect, count, y, view.metrics);
    // The list's padding swallows the point instead of passing it on to the bar.
    if (!row) return {};
    // With 20 entries and a stored first row of 15, the first row shown is 8, so the third row on
    // screen is entry 10.
    return popup_hit(QuickBarHitKind::dropdown_row, quick_bar_popup_first_row(bar.dropdown->first_row, count) + *row);
  }
  if (const auto rect = quick_bar_overflow_rect(bar.overflow_open, view.layout, view.width, view.metrics);
      rect && inside_rect(*rect, x, y)) {
    const std::size_t count = view.layout.hidden.size();
    const auto row = popup_row(*rect, count, y, view.metrics);
    if (!row) return {};
    const std::size_t index = quick_bar_popup_first_row(bar.overflow_scroll, count) + *row;
    if (index >= count) return {};
    // The payload is the cell index, not the row number. The painter compares it with
    // layout.hidden[row] to highlight the row.
    return popup_hit(QuickBarHitKind::overflow_row, view.layout.hidden[index]);
  }
  if (!inside_rect(view.layout.bar, x, y)) return {};
  for (const Rect& button : view.layout.overflow_buttons) {
    if (inside_rect(button, x, y)) return QuickBarHit{QuickBarHitKind::overflow_button, 0, QuickBarHitTag::overflow_button, 0};
  }
  if (const auto cell = quick_bar_item_at(bar, view.layout.items, x, y)) {
    const bool on = quick_bar_action_on(bar.items, *cell, enable);
    return QuickBarHit{on ? QuickBarHitKind::item : QuickBarHitKind::disabled_item, *cell, QuickBarHitTag::item, *cell};
  }
  return {};
}

bool pointer_over_quick_bar_popup(const QuickBarView& view, float x, float y) {
  if (view.bar.style.rows == 0) return false;
  const auto dropdown = quick_bar_dropdown_rect(view.bar, view.layout, view.width, view.metrics);
  const auto overflow = quick_bar_overflow_rect(view.bar.overflow_open, view.layout, view.width, view.metrics);
  return (dropdown && inside_rect(*dropdown, x, y)) || (overflow && inside_rect(*overflow, x, y));
}

bool pointer_over_quick_bar(const QuickBarView& view, float x, float y) {
  if (view.bar.style.rows == 0) return false;
  return inside_rect(view.layout.bar, x, y) || pointer_over_quick_bar_popup(view, x, y);
}

bool near_quick_bar(const QuickBarView& view, float x, float y) {
  const float grow = first_row_height(view.bar.style, view.metrics);
  const Rect& b = view.layout.bar;
  // Growing by one row height on both sides adds twice that to the width and the height.
  return inside_rect(Rect{b.x - grow, b.y - grow, b.width + 2 * grow, b.height + 2 * grow}, x, y);
}

bool set_quick_bar_hover(QuickBar& bar, const QuickBarHit& hit) {
  const bool changed = !same_quick_bar_hover(bar.hover, hit);
  bar.hover = hit;
  return changed;
}

bool close_quick_bar_popups(QuickBar& bar) {
  const bool was_open = bar.overflow_open || bar.dropdown.has_value();
  bar.overflow_open = false;
  bar.dropdown.reset();
  // The scroll goes back to zero so that the overflow list next opens at its top.
  bar.overflow_scroll = 0;
  return was_open;
}

}  // namespace quorin::ui
