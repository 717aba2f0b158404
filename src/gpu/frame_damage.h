#pragma once

// Which pixels of a window changed since its last frame. Each frame is seen
// as the quads it drew, in draw order: the pixels a quad may touch (its quad
// cut by its clip) and a fingerprint of everything that decides them (the
// pipeline, the record, the clip, the texture and its upload). Quads both
// frames drew alike, in the same order among themselves, leave their pixels
// as they were; every other quad damages its pixels, in the frame that drew
// it. A frame whose quads under one clip all moved up or down by whole
// pixels first moves those pixels of the kept picture (scroll_damage.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gpu/draw_list.h"
#include "gpu/types.h"

namespace quorin::gpu {

struct DrawnQuad {
  PixelRect bounds;  // never empty
  std::uint64_t fingerprint = 0;
  // The fingerprint's parts: everything but the height and the clip (what a
  // vertical move keeps), the height and the clip.
  std::uint64_t shape = 0;
  float y = 0;
  ClipRect clip;
  bool operator==(const DrawnQuad&) const = default;
};

// Folds a word into a running hash.
std::uint64_t mix_hash(std::uint64_t h, std::uint64_t word);

// The fingerprint of a quad of `shape` at height `y` under `clip` moved
// down by `clip_shift` pixels (up when negative).
std::uint64_t placed_fingerprint(std::uint64_t shape, float y, const ClipRect& clip, std::int64_t clip_shift = 0);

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

// Before a frame is drawn, the pixels of the clip move down by `dy` (up
// when negative) within it: what the clip's quads show after they all moved
// by dy. `to` takes the pixels of `from`; |dy| < the clip's height.
struct ScrollCopy {
  ClipRect clip;
  std::int32_t dy = 0;
  PixelRect to() const;
  PixelRect from() const;
  bool operator==(const ScrollCopy&) const = default;
};

struct Damage {
  bool full = false;
  std::vector<PixelRect> rects;  // when not full: disjoint or overlapping, none empty; drawn after the scroll
  std::optional<ScrollCopy> scroll;
  bool empty() const { return !full && rects.empty() && !scroll; }
};

// The pixels that differ between a frame that drew `before` and one that
// draws `after` on the same background.
std::vector<PixelRect> changed_rects(std::span<const DrawnQuad> before, std::span<const DrawnQuad> after);

// Gathers rectangles into at most `limit` boxes, each rectangle inside one
// of them, favouring boxes that add the least area.
std::vector<PixelRect> gather_rects(std::span<const PixelRect> rects, std::size_t limit);

bool intersects(const PixelRect& a, const PixelRect& b);
std::uint64_t area(const PixelRect& r);
PixelRect intersection(const PixelRect& a, const PixelRect& b);

}  // namespace quorin::gpu
