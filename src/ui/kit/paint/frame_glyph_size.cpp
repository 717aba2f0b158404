#include "ui/kit/paint/frame_glyph_size.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

// Rounds a font size to whole pixels within 16 bits; zero, negative and NaN sizes give 0.
std::uint16_t frame_glyph_size(float font_size) {
  const float r = std::round(font_size);
  if (!(r > 0)) return 0;
  return static_cast<std::uint16_t>(std::min(r, 65535.0f));
}

}  // namespace quorin::ui
