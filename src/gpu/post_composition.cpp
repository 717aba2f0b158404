/*
 * Converts a composed frame in place from UI units to device pixels, and works out when a window
 * must next repaint. Rectangles, icons and glyphs are processed even at scale 1, because rounding
 * and limits still apply to them; images and clips change only with the scale. Running the pass
 * twice on one frame would scale it twice.
 */
#include "gpu/post_composition.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorin::gpu {

namespace {

bool is_one(float v) { return std::abs(v - 1.0f) < 0.0001f; }

// A positive size that rounds below one pixel stays one pixel wide.
float at_least_one(float rounded, float original) { return original > 0 && rounded < 1 ? 1.0f : rounded; }

// Writing the test as !(r > 0) also sends NaN to 0; large values saturate, since casting them
// would be undefined.
std::uint32_t round_to_u32(double v) {
  const double r = std::round(v);
  if (!(r > 0)) return 0;
  return r >= 4294967295.0 ? 4294967295u : static_cast<std::uint32_t>(r);
}

void scale_rect(RectInstance& r, float k, float q) {
  // Full pills and circles keep their shape: a 20 × 20 box of radius 10 fails 20 < 19.5. Radius
  // and sides are compared before scaling, all in UI units.
  if (q >= 0 && !is_one(q) && r.arc_half == 0 && r.radius > 0 && 2 * r.radius < std::min(r.width, r.height) - 0.5f) {
    r.radius *= q;
  }
  // Decided on unscaled sizes, so a 1-unit hairline at scale 2 still snaps although it is 2 pixels
  // thick by then.
  const bool snap = r.snap != 0 && r.radius == 0 && r.stroke == 0 && (r.width <= 1.5f || r.height <= 1.5f);
  if (!is_one(k)) {
    r.x *= k, r.y *= k, r.width *= k, r.height *= k, r.radius *= k, r.stroke *= k;
  }
  if (!snap) return;
  const float x = std::round(r.x), y = std::round(r.y);
  // Rounds both edges and takes their difference, so boxes that share an edge still meet: x 10.4
  // and width 1.2 become edges 10 and 12.
  const float w = std::round(r.x + r.width) - x, h = std::round(r.y + r.height) - y;
  r.width = at_least_one(w, r.width);
  r.height = at_least_one(h, r.height);
  r.x = x, r.y = y;
}

}  // namespace

// trunc goes toward zero, so a negative v has a negative fraction and counts quarters from the
// pixel to its left: -0.3 gives pixel -1, bin 3, meaning -0.25.
SubpixelPosition quantize_subpixel(float v) {
  if (std::isnan(v)) return {0, 0};
  const float t = std::trunc(v);
  const auto i = static_cast<std::int32_t>(std::clamp<double>(t, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
  const float f = v - t;
  if (v >= 0) {
    if (f < 0.125f) return {i, 0};
    if (f < 0.375f) return {i, 1};
    if (f < 0.625f) return {i, 2};
    if (f < 0.875f) return {i, 3};
    return {i + 1, 0};
  }
  if (f > -0.125f) return {i, 0};
  if (f > -0.375f) return {i - 1, 3};
  if (f > -0.625f) return {i - 1, 2};
  if (f > -0.875f) return {i - 1, 1};
  return {i - 1, 0};
}

void scale_frame_to_device(FrameDrawData& frame, const ScaleParams& params) {
  const float k = params.ui_scale;
  const bool scaled = !is_one(k);
  for (RectInstance& r : frame.rects) scale_rect(r, k, params.roundness);
  for (IconInstance& icon : frame.icons) {
    if (scaled) icon.x *= k, icon.y *= k, icon.width *= k, icon.height *= k;
    icon.x = std::round(icon.x);
    icon.y = std::round(icon.y);
    icon.width = at_least_one(std::round(icon.width), icon.width);
    icon.height = at_least_one(std::round(icon.height), icon.height);
  }
  const float f = scaled ? k : 1.0f;
  for (GlyphInstance& g : frame.glyphs) {
    g.y *= f;
    g.pixel_size = static_cast<std::uint16_t>(std::clamp(std::round(f * g.pixel_size), 4.0f, 256.0f));
    const SubpixelPosition at = quantize_subpixel(f * g.x);
    g.x = static_cast<float>(at.pixel);
    g.subpixel_bin = params.subpixel_text ? at.bin : 0;
  }
  if (!scaled) return;
  for (ImageInstance& image : frame.images) {
    image.x *= k, image.y *= k, image.width *= k, image.height *= k, image.radius *= k;
  }
  const std::uint32_t w = params.surface_width, h = params.surface_height;
  for (DrawSegment& s : frame.segments) {
    ClipRect c{round_to_u32(static_cast<double>(s.clip.x) * k), round_to_u32(static_cast<double>(s.clip.y) * k),
               round_to_u32(static_cast<double>(s.clip.width) * k), round_to_u32(static_cast<double>(s.clip.height) * k)};
    // The origin is limited first so that w - c.x cannot wrap around. On a surface 100 wide, a
    // clip at 90 of width 30 is cut to 10.
    c.x = std::min(c.x, w);
    c.y = std::min(c.y, h);
    c.width = std::min(c.width, w - c.x);
    c.height = std::min(c.height, h - c.y);
    s.clip = c;
  }
}

std::optional<std::chrono::steady_clock::time_point> next_repaint_time(
    std::optional<std::chrono::system_clock::time_point> earliest, std::chrono::system_clock::time_point wall_now,
    std::chrono::steady_clock::time_point now) {
  if (!earliest) return std::nullopt;
  const auto remaining = std::max(*earliest - wall_now, std::chrono::system_clock::duration::zero());
  // A deadline already past still waits a full second, so it cannot cause back-to-back repaints.
  const auto wait = std::max<std::chrono::steady_clock::duration>(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(remaining), std::chrono::seconds(1));
  return now + wait;
}

}  // namespace quorin::gpu
