/*
 * Sizes, places and draws the overlapping tag discs that follow a name. The two measuring
 * functions work from a dot count alone, so a row can be laid out before its colours are resolved.
 * Drawing then appends a ring and a disc to the draw list for each colour that resolves.
 */
#include "ui/kit/paint/tag_dots.h"

#include <algorithm>
#include <optional>

#include "gpu/shapes.h"
#include "store/settings/tag_color.h"

namespace quorin::ui {

namespace {

constexpr float kPitch = 5.5F;
constexpr float kDot = 9.0F;
constexpr float kRing = 12.0F;

}  // namespace

float tag_dots_width(std::size_t dots) {
  // Three dots take 2 × 5.5 + 9 + 7 = 27 px. Zero is handled apart because the unsigned `dots - 1`
  // would wrap round.
  return dots == 0 ? 0.0F : static_cast<float>(dots - 1) * kPitch + kDot + 7.0F;
}

TagDotsOffsets tag_dots_offsets(std::size_t dots, float name_x, float room, float name_width) {
  const float x = name_x + std::min(name_width, room) + 7.0F;
  return {x, dots == 0 ? x : x + tag_dots_width(dots) + 6.0F};
}

void draw_tag_dots(gpu::DrawList& list, const store::TagColors& tags, gpu::Color ring, float x, float centre_y,
                   float fade) {
  const std::size_t count = std::min<std::size_t>(tags.count, tags.colors.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<gpu::Color> colour = store::tag_color_rgba(tags.colors[i]);
    if (!colour) continue;
    const gpu::Color dot = gpu::scale_alpha(*colour, fade);
    const float left = x + kPitch * static_cast<float>(i);
    const float top = centre_y - kDot / 2.0F;
    const float ring_offset = (kRing - kDot) / 2.0F;
    // The ring starts (12 - 9) / 2 = 1.5 px up and left of the disc, and is pushed first so that
    // the disc covers its middle.
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(ring, fade), left - ring_offset, top - ring_offset, kRing,
                                            kRing, kRing / 2.0F));
    list.rects.push_back(gpu::rect_instance(dot, left, top, kDot, kDot, kDot / 2.0F));
  }
}

}  // namespace quorin::ui
