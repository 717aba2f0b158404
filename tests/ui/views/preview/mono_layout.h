#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_layout.h"

namespace quorin::testing {

// A layout of ASCII text as a monospace font would set it: one glyph per
// byte, `advance` wide, wrapped into rows of `per_row` glyphs (0: one
// row). The glyph id is the byte, so tests can read what was drawn.
inline text::TextLayout mono_layout(std::string_view text, float advance = 7.0F, std::uint32_t per_row = 0) {
  text::TextLayout layout;
  layout.text = std::string(text);
  const auto size = static_cast<std::uint32_t>(text.size());
  const std::uint32_t row_len = per_row == 0 ? (size == 0 ? 1 : size) : per_row;
  for (std::uint32_t row_start = 0; row_start < size || (size == 0 && row_start == 0); row_start += row_len) {
    text::LayoutRun run;
    run.start = row_start;
    run.glyph_begin = static_cast<std::uint32_t>(layout.glyphs.size());
    for (std::uint32_t i = row_start; i < size && i < row_start + row_len; ++i) {
      layout.glyphs.push_back(text::PlacedGlyph{.glyph_id = static_cast<unsigned char>(text[i]),
                                                .x = static_cast<float>(i - row_start) * advance,
                                                .advance = advance,
                                                .start = i,
                                                .end = i + 1});
    }
    run.glyph_end = static_cast<std::uint32_t>(layout.glyphs.size());
    run.end = row_start + (run.glyph_end - run.glyph_begin);
    run.width = static_cast<float>(run.glyph_end - run.glyph_begin) * advance;
    layout.runs.push_back(run);
    if (size == 0) break;
  }
  return layout;
}

inline std::shared_ptr<const text::TextLayout> shared_mono(std::string_view text, float advance = 7.0F) {
  return std::make_shared<const text::TextLayout>(mono_layout(text, advance));
}

// Ten digit labels "0".."9", each one glyph 7 px wide whose id is the digit.
inline std::array<text::TextLayout, 10> mono_digits() {
  std::array<text::TextLayout, 10> digits;
  for (std::uint32_t d = 0; d < 10; ++d) {
    digits[d] = mono_layout(std::string(1, static_cast<char>('0' + d)));
  }
  return digits;
}

}  // namespace quorin::testing
