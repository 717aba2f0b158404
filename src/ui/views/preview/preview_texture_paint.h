#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/preview/card_picture.h"

namespace quorin::ui {

// A fitted picture drawn from its texture, cut at `clip`: centred on its
// card, moved by the clamped pan and turned about its centre. Each picture
// is its own clip segment, so neighbouring pictures never share a texture.
void draw_preview_texture(gpu::FrameLayers& layers, std::size_t layer, const Rect& clip, const FittedImage& image,
                          std::uint64_t texture_key, float pan_x, float pan_y, float alpha);

// A full picture fading in over its thumbnail: while `image_fade` is below
// 1 and a thumbnail is ready, the thumbnail lies under it at full alpha with
// the picture's geometry; otherwise the picture alone.
void draw_image_over_thumbnail(gpu::FrameLayers& layers, std::size_t layer, const Rect& clip, const FittedImage& image,
                               std::optional<std::uint64_t> thumbnail_key, float pan_x, float pan_y, float image_fade,
                               std::uint64_t image_key);

// The loading mark: eight dots on a circle of radius 14 around the centre,
// brightest where `phase` (radians) points.
void draw_spinner(gpu::DrawList& list, gpu::Color colour, float centre_x, float centre_y, float phase);

// Every quantity finite and each side above zero: anything else draws nothing.
bool drawable_rect(const Rect& r);

}  // namespace quorin::ui
