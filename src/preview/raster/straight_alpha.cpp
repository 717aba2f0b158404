/*
 * Undoes alpha premultiplication in place, pixel by pixel.
 */
#include "preview/raster/straight_alpha.h"

#include <algorithm>

namespace quorin::preview {

void make_straight_alpha(std::span<std::uint8_t> rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      // At alpha 128 a stored 64 becomes (64 + 16320) / 128 = 128.
      rgba[i + c] = static_cast<std::uint8_t>(std::min(255U, (a / 2 + rgba[i + c] * 255U) / a));
    }
  }
}

}  // namespace quorin::preview
