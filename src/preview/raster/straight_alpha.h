#pragma once

#include <cstdint>
#include <span>

namespace quorin::preview {

// Turns premultiplied RGBA into straight colour in place: a pixel with
// alpha a strictly between 0 and 255 has each of R, G, B become
// min(255, (a / 2 + c × 255) / a) in integer arithmetic; alpha 0 and 255
// are kept as they are.
void make_straight_alpha(std::span<std::uint8_t> rgba);

}  // namespace quorin::preview
