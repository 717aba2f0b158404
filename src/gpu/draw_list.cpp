/*
 * Collects draw records per layer and cuts them into segments that share one clip. Pushing or
 * popping a clip first closes the running segment, so records keep the clip they were added under.
 * At the end the layers are joined in index order into one set of lists, with the segment ranges
 * moved to match.
 */
#include "gpu/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/fatal.h"

namespace quorin::gpu {

namespace {

std::uint32_t length_of(std::size_t n) { return static_cast<std::uint32_t>(std::min<std::size_t>(n, UINT32_MAX)); }

// Drops the fraction toward zero after clamping at 0; saturates; NaN is 0.
std::uint32_t truncate_to_u32(float v) {
  // The negated test also catches NaN, for which every comparison is false. The next check stops
  // values that do not fit, since casting those would be undefined.
  if (!(v > 0.0f)) return 0;
  if (v >= 4294967295.0f) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(v);
}

template <typename T>
void append_shifted(std::vector<T>& into, std::vector<T>& from) {
  into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

DrawList new_draw_list(ClipRect clip) {
  DrawList list;
  list.clips.push_back(clip);
  return list;
}

// Turns the records added since the last boundary into one segment under the top clip. When
// nothing was added no segment is made, so back-to-back clip changes leave no empty ones.
void close_segment(DrawList& list) {
  const std::array<std::uint32_t, 4> now = {length_of(list.rects.size()), length_of(list.icons.size()),
                                             length_of(list.glyphs.size()), length_of(list.images.size())};
  const std::array<std::uint32_t, 4>& b = list.boundary;
  if (now[0] > b[0] || now[1] > b[1] || now[2] > b[2] || now[3] > b[3]) {
    if (list.clips.empty()) base::fatal("clip stack must be non-empty");
    list.segments.push_back(DrawSegment{list.clips.back(), b[0], now[0], b[1], now[1], b[2], now[2], b[3], now[3]});
  }
  list.boundary = now;
}

ClipRect clip_from_float_rect(std::uint32_t surface_width, std::uint32_t surface_height, float x, float y, float width,
                              float height) {
  const std::uint32_t x0 = std::min(surface_width, truncate_to_u32(std::max(x, 0.0f)));
  const std::uint32_t y0 = std::min(surface_height, truncate_to_u32(std::max(y, 0.0f)));
  const std::uint32_t x1 = std::min(surface_width, truncate_to_u32(std::max(x + width, 0.0f)));
  const std::uint32_t y1 = std::min(surface_height, truncate_to_u32(std::max(y + height, 0.0f)));
  // Both edges are truncated and the size is their difference: x 10.6 with width 5.6 ends at 16.2,
  // giving pixels 10 to 16 and a width of 6.
  return ClipRect{x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

FrameLayers::FrameLayers(std::uint32_t width, std::uint32_t height) : surface_width(width), surface_height(height) {
  // Every layer starts with the whole surface as its bottom clip, which `push_clip` relies on when
  // it reads the top of the stack.
  for (auto& layer : layers) layer = new_draw_list(ClipRect{0, 0, width, height});
}

void FrameLayers::want_repaint_at(std::chrono::system_clock::time_point at) {
  if (!earliest_repaint || at < *earliest_repaint) earliest_repaint = at;
}

void push_clip(FrameLayers& frame, std::size_t layer, ClipRect r) {
  DrawList& list = frame.layers[layer];
  // Must come before the new clip is pushed, or the pending records would be drawn under it.
  close_segment(list);
  const ClipRect t = list.clips.back();
  const std::uint64_t x = std::max(t.x, r.x), y = std::max(t.y, r.y);
  // The sums are 64-bit so that x plus width cannot wrap. A clip at x 80, width 50, inside one of
  // 0 to 100 ends at min(130, 100) and becomes 20 wide; disjoint clips get size zero but are still
  // pushed, so pops stay paired.
  const std::uint64_t right = std::min<std::uint64_t>(std::uint64_t{r.x} + r.width, std::uint64_t{t.x} + t.width);
  const std::uint64_t bottom = std::min<std::uint64_t>(std::uint64_t{r.y} + r.height, std::uint64_t{t.y} + t.height);
  list.clips.push_back(ClipRect{static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                static_cast<std::uint32_t>(right > x ? right - x : 0),
                                static_cast<std::uint32_t>(bottom > y ? bottom - y : 0)});
}

void push_clip_rect(FrameLayers& frame, std::size_t layer, float x, float y, float width, float height) {
  push_clip(frame, layer, clip_from_float_rect(frame.surface_width, frame.surface_height, x, y, width, height));
}

void pop_clip(FrameLayers& frame, std::size_t layer) {
  DrawList& list = frame.layers[layer];
  close_segment(list);
  // The bottom clip stays even on an unmatched pop, because closing a segment needs one.
  if (list.clips.size() > 1) list.clips.pop_back();
}

FrameDrawData merge_layers(FrameLayers&& frame) {
  FrameDrawData out;
  for (auto& layer : frame.layers) {
    // Picks up the records added after the layer's last clip change.
    close_segment(layer);
    // Taken before appending: with 5 rectangles already out, a layer's range 0 to 3 becomes 5 to
    // 8.
    const std::uint32_t r0 = length_of(out.rects.size()), i0 = length_of(out.icons.size()),
                        g0 = length_of(out.glyphs.size()), p0 = length_of(out.images.size());
    append_shifted(out.rects, layer.rects);
    append_shifted(out.icons, layer.icons);
    append_shifted(out.glyphs, layer.glyphs);
    append_shifted(out.images, layer.images);
    for (DrawSegment s : layer.segments) {
      s.rects_start += r0;
      s.rects_end += r0;
      s.icons_start += i0;
      s.icons_end += i0;
      s.glyphs_start += g0;
      s.glyphs_end += g0;
      s.images_start += p0;
      s.images_end += p0;
      out.segments.push_back(s);
    }
  }
  out.earliest_repaint = frame.earliest_repaint;
  return out;
}

}  // namespace quorin::gpu
