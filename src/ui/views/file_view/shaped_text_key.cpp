/*
 * Reduces a message and its layout inputs to a small key that can be compared cheaply.
 */
#include "ui/views/file_view/shaped_text_key.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fs/locations/path_hash.h"

namespace quorin::ui {

ShapedTextKey shaped_text_key(std::string_view text, float max_width, float text_size) {
  std::string bytes(text);
  bytes.push_back('\xFF');
  // Clamping comes before the casts because converting an out-of-range float to an integer is
  // undefined. NaN and infinity become 0, and widths 320.4 and 319.6 share the key 320.
  const double width = std::isfinite(max_width) ? std::clamp(std::round(double{max_width}), 0.0, 4294967295.0) : 0.0;
  const double size = std::isfinite(text_size) ? std::clamp(std::round(double{text_size}), 0.0, 65535.0) : 0.0;
  return ShapedTextKey{.text_hash = fs::siphash13(bytes),
                       .max_width = static_cast<std::uint32_t>(width),
                       .text_size = static_cast<std::uint16_t>(size)};
}

}  // namespace quorin::ui
