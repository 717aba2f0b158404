#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "gpu/instances.h"

namespace quorin::gpu {

// A clip in surface pixels; an empty one hides what is drawn under it.
struct ClipRect {
  std::uint32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
};

// The instances drawn under one clip: half-open index ranges into the four
// instance lists.
struct DrawSegment {
  ClipRect clip;
  std::uint32_t rects_start = 0, rects_end = 0;
  std::uint32_t icons_start = 0, icons_end = 0;
  std::uint32_t glyphs_start = 0, glyphs_end = 0;
  std::uint32_t images_start = 0, images_end = 0;
  bool operator==(const DrawSegment&) const = default;
};

// One frame layer: painters append instances; clip changes cut the lists
// into segments, so clipping is never GPU state a painter touches.
struct DrawList {
  std::vector<RectInstance> rects;
  std::vector<IconInstance> icons;
  std::vector<GlyphInstance> glyphs;
  std::vector<ImageInstance> images;
  std::vector<ClipRect> clips;  // never empty; the bottom is the whole surface
  std::vector<DrawSegment> segments;
  std::array<std::uint32_t, 4> boundary{};  // list lengths when the last segment closed
};

DrawList new_draw_list(ClipRect clip);

// Closes the run of instances pushed since the last boundary under the
// current clip (nothing when no list grew).
void close_segment(DrawList& list);

// A float rectangle in window pixels as a clip on a surface: truncated
// toward zero, cut at the surface's edges.
ClipRect clip_from_float_rect(std::uint32_t surface_width, std::uint32_t surface_height, float x, float y, float width,
                              float height);

inline constexpr std::size_t kLayerCount = 4;

// The four layers of one frame: 0 base, 1 pane overlays, 2 overlays, 3 top.
struct FrameLayers {
  std::array<DrawList, kLayerCount> layers;
  // The earliest moment a painter wants another frame (the earlier wins).
  std::optional<std::chrono::system_clock::time_point> earliest_repaint;
  std::uint32_t surface_width = 0;
  std::uint32_t surface_height = 0;

  FrameLayers(std::uint32_t width, std::uint32_t height);
  void want_repaint_at(std::chrono::system_clock::time_point at);
};

// Pushes the intersection of `clip` with the layer's current clip.
void push_clip(FrameLayers& frame, std::size_t layer, ClipRect clip);
void push_clip_rect(FrameLayers& frame, std::size_t layer, float x, float y, float width, float height);
// Removes the top clip unless it is the surface clip.
void pop_clip(FrameLayers& frame, std::size_t layer);

// What the renderer draws: all of layer 0 under its clips, then layer 1 and
// so on, so a later layer always covers an earlier one.
struct FrameDrawData {
  std::vector<RectInstance> rects;
  std::vector<IconInstance> icons;
  std::vector<GlyphInstance> glyphs;
  std::vector<ImageInstance> images;
  std::vector<DrawSegment> segments;
  std::optional<std::chrono::system_clock::time_point> earliest_repaint;
};

FrameDrawData merge_layers(FrameLayers&& frame);

}  // namespace quorin::gpu
