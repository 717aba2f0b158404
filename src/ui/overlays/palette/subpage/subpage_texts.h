#pragma once

#include <string_view>

#include "i18n/text_id.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// How the settings sub-pages shape their texts: labels at the UI font
// size, unbounded; small texts (detail lines, notes) at 0.85 × the UI font
// size (rounded, at least 9 px) with a line height of 1.35 × that size.

float subpage_small_size();
float subpage_small_line_height();
text::TextLayout subpage_label(text::FontContext& fonts, std::string_view text);
text::TextLayout subpage_label(text::FontContext& fonts, i18n::TextId id);
// One small line, unbounded.
text::TextLayout subpage_small_line(text::FontContext& fonts, std::string_view text);
// A small text wrapped to the page width − 28 (at least 80 px; unbounded
// while the page width is 0).
text::TextLayout subpage_wrapped(text::FontContext& fonts, std::string_view text, float page_width);
// A wrapped text's row: its lines × the small line height + 20.
float subpage_text_row_height(const text::TextLayout& layout);
// The width of a button's down chevron at the UI font size.
float subpage_chevron_width();

}  // namespace quorin::ui
