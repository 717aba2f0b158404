/*
 * Turns a wheel step into a new scroll offset for a text or spreadsheet card. Both handlers pass
 * the deltas through finite_or_zero, choose an axis and clamp the stored offset between 0 and the
 * furthest scroll. They return true even when the clamp leaves the offset unchanged, so a card
 * with room to scroll keeps the step at its ends.
 */
#include "ui/views/preview/preview_card_wheel.h"

#include <algorithm>
#include <cmath>

#include "preview/text/text_view_rows.h"
#include "ui/views/preview/card_metrics.h"
#include "ui/views/preview/text_card_layout.h"

namespace quorin::ui {

namespace {

// Less than this is no room to scroll.
constexpr float kMinOverflow = 0.5F;

bool leans_sideways(bool sideways, float dx, float dy) {
  return std::fabs(dx) > std::fabs(dy) || (sideways && dy != 0.0F);
}

}  // namespace

bool text_card_wheel(TextViewMemory& view, const preview::TextPreview& text, const Rect& card, float font_size,
                     float digit_width, bool sideways, float dx, float dy) {
  dx = finite_or_zero(dx);
  dy = finite_or_zero(dy);
  if (leans_sideways(sideways, dx, dy)) {
    const float most_x = text_max_scroll_x(text.lines.size(), card.width, text.shaped_width, digit_width);
    // Negating the comparison makes a NaN limit count as no room too.
    if (!(most_x > kMinOverflow)) return false;
    // With the chord held, dx 0 and dy -40 give a step of +40, so rolling down moves the view
    // right.
    const float step = std::fabs(dx) > std::fabs(dy) ? dx : -dy;
    view.scroll_x = std::clamp(finite_or_zero(view.scroll_x) + step, 0.0F, most_x);
    return true;
  }
  const auto rows = static_cast<float>(preview::text_view_row_count(text));
  // For example, 100 rows of 20 px in a card 416 px high leave 2000 - 400 = 1600 px to scroll.
  const float most = text_card_line_height(font_size) * rows - std::max(card.height - 16.0F, 0.0F);
  if (!(most > kMinOverflow)) return false;
  view.scroll = std::clamp(finite_or_zero(view.scroll) - dy, 0.0F, most);
  return true;
}

bool sheet_card_wheel(SheetViewMemory& view, const SheetCardLayout& layout, bool sideways, float dx, float dy) {
  dx = finite_or_zero(dx);
  dy = finite_or_zero(dy);
  // Unlike on the text card, a sideways step with no sideways room goes on to the vertical test,
  // where dy alone moves the view.
  if (layout.max_scroll_x > kMinOverflow && leans_sideways(sideways, dx, dy)) {
    const float step = std::fabs(dx) > std::fabs(dy) ? dx : -dy;
    view.scroll_x = std::clamp(finite_or_zero(view.scroll_x) + step, 0.0F, layout.max_scroll_x);
    return true;
  }
  if (layout.max_scroll_y > kMinOverflow) {
    view.scroll_y = std::clamp(finite_or_zero(view.scroll_y) - dy, 0.0F, layout.max_scroll_y);
    return true;
  }
  return false;
}

}  // namespace quorin::ui
