/*
 * Appends a preview's picture or its loading spinner to the frame's draw lists. Pictures go
 * through `draw_preview_texture`, which leaves out geometry that isn't finite or has no area; the
 * fade helper calls it once for a lone picture and twice while a thumbnail lies beneath. The
 * spinner keeps no state and depends on the phase it is given.
 */
#include "ui/views/preview/preview_texture_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gpu/shapes.h"

namespace quorin::ui {

namespace {

constexpr float kSpinnerRadius = 14.0F;
constexpr float kSpinnerDot = 3.5F;
constexpr int kSpinnerDots = 8;

}  // namespace

bool drawable_rect(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         r.width > 0.0F && r.height > 0.0F;
}

void draw_preview_texture(gpu::FrameLayers& layers, std::size_t layer, const Rect& clip, const FittedImage& image,
                          std::uint64_t texture_key, float pan_x, float pan_y, float alpha) {
  if (!drawable_rect(clip) || !drawable_rect(image.card)) return;
  const Rect at = placed_picture(image, pan_x, pan_y);
  // Checked again after placing, since a pan that isn't finite can spoil a position even when card
  // and clip were good.
  if (!drawable_rect(at) || !std::isfinite(image.angle)) return;
  // The early returns all come before this push, so each push meets its pop and the clip stack
  // stays balanced.
  gpu::push_clip_rect(layers, layer, clip.x, clip.y, clip.width, clip.height);
  layers.layers[layer].images.push_back(gpu::ImageInstance{.r = 1,
                                                           .g = 1,
                                                           .b = 1,
                                                           .a = alpha,
                                                           .texture_key = texture_key,
                                                           .x = at.x,
                                                           .y = at.y,
                                                           .width = at.width,
                                                           .height = at.height,
                                                           .rotation = image.angle,
                                                           .radius = 0});
  gpu::pop_clip(layers, layer);
}

void draw_image_over_thumbnail(gpu::FrameLayers& layers, std::size_t layer, const Rect& clip, const FittedImage& image,
                               std::optional<std::uint64_t> thumbnail_key, float pan_x, float pan_y, float image_fade,
                               std::uint64_t image_key) {
  // The thumbnail stays opaque because fading both would let the background through: two layers at
  // half alpha cover only 75 percent. Without a thumbnail the picture is drawn at full alpha, even
  // at a fade of 0.
  if (image_fade < 1.0F && thumbnail_key) {
    draw_preview_texture(layers, layer, clip, image, *thumbnail_key, pan_x, pan_y, 1.0F);
    draw_preview_texture(layers, layer, clip, image, image_key, pan_x, pan_y, std::max(image_fade, 0.0F));
    return;
  }
  draw_preview_texture(layers, layer, clip, image, image_key, pan_x, pan_y, 1.0F);
}

void draw_spinner(gpu::DrawList& list, gpu::Color colour, float centre_x, float centre_y, float phase) {
  if (!std::isfinite(centre_x) || !std::isfinite(centre_y)) return;
  // The colour's own alpha scales the whole ring: at 128 the brightest dot gets 128 and the
  // faintest about 20.
  const float base_alpha = static_cast<float>(colour.a()) / 255.0F;
  for (int i = 0; i < kSpinnerDots; ++i) {
    const float a = static_cast<float>(i) * 2.0F * std::numbers::pi_v<float> / kSpinnerDots;
    // The factor runs from 1 at the dot in the direction of `phase` down to 0.16 opposite it, so
    // no dot vanishes. A quarter turn away it is 0.5 to the power 2.2, about 0.22, times 0.84 plus
    // 0.16, or about 0.34.
    const float lit = std::pow(0.5F + 0.5F * std::cos(a - phase), 2.2F) * 0.84F + 0.16F;
    // Rects are placed by their top left corner, so half a dot is taken off to centre it on the
    // circle.
    const float x = centre_x + kSpinnerRadius * std::cos(a) - kSpinnerDot / 2.0F;
    const float y = centre_y + kSpinnerRadius * std::sin(a) - kSpinnerDot / 2.0F;
    list.rects.push_back(gpu::rect_instance(colour.with_alpha(gpu::to_byte(base_alpha * lit * 255.0F)), x, y,
                                            kSpinnerDot, kSpinnerDot, kSpinnerDot / 2.0F));
  }
}

}  // namespace quorin::ui
