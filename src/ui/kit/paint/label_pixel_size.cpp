/*
 * Rounds the layout's own font size to whole pixels; anything that rounds below 1, such as 0.4,
 * and NaN take the fallback.
 */
#include "ui/kit/paint/label_pixel_size.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

std::uint16_t label_pixel_size(const text::TextLayout& layout, std::uint16_t fallback) {
  const float size = std::round(layout.font_size);
  if (!(size >= 1.0F)) return fallback;
  return static_cast<std::uint16_t>(std::min(size, 65535.0F));
}

}  // namespace quorin::ui
