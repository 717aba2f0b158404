#pragma once

#include <string_view>
#include <vector>

#include "text/text_layout.h"

namespace quorin::text {

// Splits a text into alternating normal and emoji spans covering it without
// gaps. Only characters that ask for emoji presentation (a cluster holding
// U+FE0F) become emoji spans; a text without U+FE0F is one normal span, and
// other emoji are left to ordinary font fallback.
std::vector<TextSpan> emoji_spans(std::string_view text);

// Gives a layout being built its text, its attributes and the emoji spans of
// that text.
void set_text_with_emoji_font(TextLayout& layout, std::string_view text, TextAttrs attrs);

}  // namespace quorin::text
