#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "preview/text/text_preview.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The card's row height for a UI font size.
float text_card_line_height(float font_size);

// Where a text card's lines go this frame; painting and pointer code read
// the same one.
struct TextCardLayout {
  std::uint64_t start_line = 0;  // the line holding the first visible row
  std::uint64_t end_line = 0;    // one past the last line drawn
  std::uint64_t first_visible_row = 0;
  std::uint64_t start_subrow = 0;  // the row of start_line drawing starts at
  float lines_top = 0;
  float row_offset = 0;  // how far the first visible row is scrolled out, 0 <= offset < row height
  float gutter_right = 0;
  float text_left = 0;
  float scroll_y = 0;
  float scroll_x = 0;
  float line_height = 0;
};

// How far a card of `card_width` scrolls sideways over lines as wide as
// `content_width`, with a gutter as wide as `line_count` needs.
float text_max_scroll_x(std::uint64_t line_count, float card_width, float content_width, float digit_width);

// None when the text has no lines or the card has no room for one row.
std::optional<TextCardLayout> text_card_layout(const Rect& card, const preview::TextPreview& text, float font_size,
                                               float digit_width, float scroll_x, float scroll_y);

// The visual rows of one line: 1 unless the text wraps.
std::uint64_t text_line_rows(const preview::TextPreview& text, std::uint64_t line);

// A text card position: the line and the byte in it.
struct TextPosition {
  std::uint64_t line = 0;
  std::uint64_t byte = 0;
  bool operator==(const TextPosition&) const = default;
};

// The position under the window point (x, y) on a card laid out as
// `layout`; none when the point misses the text area or lies below the
// last line. Lines not prepared yet give their start.
std::optional<TextPosition> text_position_at(const TextCardLayout& layout, const Rect& card,
                                             const preview::TextPreview& text, float x, float y);

}  // namespace quorin::ui
