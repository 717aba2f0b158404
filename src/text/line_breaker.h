#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "text/shaped_line.h"
#include "text/text_layout.h"

namespace quorin::text {

class ShapingScratch;

// One visual line of a hard line: its bytes and its width without trailing
// white space.
struct BrokenLine {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  float width = 0;
};

// Breaks a shaped hard line so that each piece fits `width`: greedily at the
// line-break opportunities of the locale, and inside a word (between grapheme
// clusters) only when that word alone is wider. Trailing white space hangs
// past the width. Without a width, or with WrapMode::none, the line stays whole.
std::vector<BrokenLine> break_line(const ShapedLine& line, std::string_view text, std::optional<float> width,
                                   WrapMode wrap, ShapingScratch& scratch);

}  // namespace quorin::text
