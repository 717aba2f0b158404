/*
 * Reduces a record to the pixels it may cover under its clip; with no boxes, nothing is reached.
 */
#include "gpu/damage_cull.h"

#include "gpu/frame_damage.h"

namespace quorin::gpu {

bool reaches_any(const std::byte* record, const ClipRect& clip, std::span<const PixelRect> boxes, std::size_t turn) {
  const PixelRect pixels = quad_pixels(record, clip, turn);
  return std::ranges::any_of(boxes, [&](const PixelRect& box) { return intersects(pixels, box); });
}

}  // namespace quorin::gpu
