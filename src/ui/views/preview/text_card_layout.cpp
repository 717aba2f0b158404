/*
 * Works out which lines of a text card are visible and where they go, and turns a window point
 * back into a line and byte. text_card_layout limits the scroll offsets and derives rows, lines
 * and edges from them; text_position_at reverses that with the same layout, so it must be given
 * the one that was painted.
 */
#include "ui/views/preview/text_card_layout.h"

#include <algorithm>
#include <cmath>

#include "preview/text/text_view_rows.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/preview/card_metrics.h"
#include "ui/views/preview/text_card_geometry.h"

namespace quorin::ui {

float text_card_line_height(float font_size) { return 1.3F * font_size; }

float text_max_scroll_x(std::uint64_t line_count, float card_width, float content_width, float digit_width) {
  const auto digits = static_cast<float>(decimal_digits(std::max<std::uint64_t>(line_count, 1)));
  // Three paddings are taken off: one at each card edge and one between gutter and text.
  const float visible = std::max(card_width - 2 * kCardPadding - digits * digit_width - kCardPadding, 0.0F);
  return std::max(content_width - visible, 0.0F);
}

std::uint64_t text_line_rows(const preview::TextPreview& text, std::uint64_t line) {
  if (!text.wrap_index || line >= text.wrap_index->rows.size()) return 1;
  // A row count of 0 in the index is raised to 1, so a line still takes up height.
  return std::max<std::uint64_t>(text.wrap_index->rows[line], 1);
}

std::optional<TextCardLayout> text_card_layout(const Rect& card, const preview::TextPreview& text, float font_size,
                                               float digit_width, float scroll_x, float scroll_y) {
  const float lh = text_card_line_height(font_size);
  // Written as !(lh > 0) so that a NaN font size is turned away too.
  if (text.lines.empty() || !is_finite_rect(card) || !(lh > 0)) return std::nullopt;
  const float view_height = std::max(card.height - 2 * kCardPadding, 0.0F);
  if (lh > view_height) return std::nullopt;

  TextCardLayout l;
  l.line_height = lh;
  const auto rows = static_cast<double>(preview::text_view_row_count(text));
  const float max_y = static_cast<float>(std::max(static_cast<double>(lh) * rows - view_height, 0.0));
  // NaN would pass through the clamp and make the cast to a row number undefined, so it becomes 0
  // first.
  l.scroll_y = std::clamp(finite_or_zero(scroll_y), 0.0F, max_y);
  // At a line height of 18.2 and a scroll of 50, the first visible row is 2 and 13.6 of it is
  // scrolled out.
  l.first_visible_row = static_cast<std::uint64_t>(std::floor(l.scroll_y / lh));
  l.row_offset = std::clamp(l.scroll_y - lh * static_cast<float>(l.first_visible_row), 0.0F, lh);
  const auto [start_line, start_subrow] = preview::text_view_line_at_row(text, l.first_visible_row);
  l.start_line = start_line;
  l.start_subrow = start_subrow;
  const std::uint64_t last_row =
      l.first_visible_row + static_cast<std::uint64_t>(std::ceil((view_height + l.row_offset) / lh)) + 1;
  l.end_line = std::min<std::uint64_t>(text.lines.size(), preview::text_view_line_at_row(text, last_row).first + 1);
  l.lines_top = card.y + kCardPadding;
  l.gutter_right = card.x + kCardPadding + static_cast<float>(decimal_digits(l.end_line)) * digit_width;
  l.text_left = l.gutter_right + kCardPadding;
  const float max_x = text_max_scroll_x(text.lines.size(), card.width, text.shaped_width, digit_width);
  l.scroll_x = std::clamp(finite_or_zero(scroll_x), 0.0F, max_x);
  return l;
}

std::optional<TextPosition> text_position_at(const TextCardLayout& layout, const Rect& card,
                                             const preview::TextPreview& text, float x, float y) {
  if (!(x >= layout.gutter_right && x < card.x + card.width && y >= card.y && y < card.y + card.height)) {
    return std::nullopt;
  }
  const float from_top = y - layout.lines_top + layout.row_offset;
  // With nothing scrolled out, the padding above the first row gives a negative distance and
  // belongs to no row.
  if (from_top < 0) return std::nullopt;
  const std::uint64_t row =
      layout.first_visible_row + static_cast<std::uint64_t>(std::floor(from_top / layout.line_height));
  const std::uint64_t text_rows = text.wrap_index ? text.wrap_index->total_rows : text.lines.size();
  if (row >= text_rows) return std::nullopt;
  const auto [line, subrow] = preview::text_view_line_at_row(text, row);
  const text::TextLayout* shaped = preview::text_view_line(text, line);
  if (shaped == nullptr) return TextPosition{line, 0};
  // Takes off the text's left edge and adds the sideways scroll back, since glyph positions count
  // from the unscrolled row start.
  return TextPosition{line, byte_at_x(*shaped, x - (layout.text_left - layout.scroll_x), subrow)};
}

}  // namespace quorin::ui
