#pragma once

// Which pixels of a window changed since its last frame. Each frame is seen
// as the quads it drew, in draw order: the pixels a quad may touch (its quad
// cut by its clip) and a fingerprint of everything that decides them (the
// pipeline, the record, the clip, the texture and its upload). Quads both
// frames drew alike, in the same order among themselves, leave their pixels
// as they were; every other quad damages its pixels, in the frame that drew
// it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gpu/draw_list.h"
#include "gpu/types.h"

namespace quorin::gpu {

struct DrawnQuad {
  PixelRect bounds;  // never empty
  std::uint64_t fingerprint = 0;
  bool operator==(const DrawnQuad&) const = default;
};

// What tells the quads of one run apart from those of another pipeline or
// texture with equal records.
struct QuadSource {
  std::uint64_t pipeline = 0;
  std::uint64_t texture = 0;  // the texture key and its upload, 0 for none
};

// The pixels a 48-byte record (x, y, width and height in surface pixels
// first) may touch under `clip`; `turn` as for add_drawn_quads. Empty when
// none.
PixelRect quad_pixels(const std::byte* record, const ClipRect& clip, std::size_t turn = 0);

// Adds records [first, end) of 48-byte records whose first four floats are
// x, y, width and height in surface pixels, drawn under `clip`. `turn`
// holds the offset of a rotation angle in radians within each record (the
// quad turns about its centre), or 0 for upright quads. Quads with no pixel
// inside the clip are left out.
void add_drawn_quads(std::vector<DrawnQuad>& out, std::span<const std::byte> records, std::uint32_t first,
                     std::uint32_t end, const ClipRect& clip, QuadSource source, std::size_t turn = 0);

struct Damage {
  bool full = false;
  std::vector<PixelRect> rects;  // when not full: disjoint or overlapping, none empty
  bool empty() const { return !full && rects.empty(); }
};

// The pixels that differ between a frame that drew `before` and one that
// draws `after` on the same background.
std::vector<PixelRect> changed_rects(std::span<const DrawnQuad> before, std::span<const DrawnQuad> after);

// Gathers rectangles into at most `limit` boxes, each rectangle inside one
// of them, favouring boxes that add the least area.
std::vector<PixelRect> gather_rects(std::span<const PixelRect> rects, std::size_t limit);

bool intersects(const PixelRect& a, const PixelRect& b);
PixelRect intersection(const PixelRect& a, const PixelRect& b);

}  // namespace quorin::gpu
