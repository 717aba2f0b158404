/*
 * Queues the picture that stands for an item: an atlas icon, or a thumbnail fitted into a box.
 * `draw_type_icon` picks one of the two and then adds the badges, so a badge is queued after the
 * picture it sits on. `fade` is passed down to every part, so picture and badge fade together.
 */
#include "ui/views/icons/item_picture.h"

#include <cmath>
#include <optional>

#include "gpu/color.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/icon_badges.h"
#include "ui/kit/paint/icon_entry.h"
#include "ui/views/icons/icon_cell_geometry.h"

namespace quorin::ui {

void draw_item_icon(gpu::DrawList& list, const gpu::WindowIcons& icons, const fs::IconKey& key, const Rect& square,
                    float fade) {
  const std::optional<std::uint32_t> entry = icon_entry(icons, key);
  if (!entry) return;
  // Only folders take the theme's tint; other icons go in with opaque white, and the fade then
  // scales the alpha of either.
  const gpu::Color tint = key.kind == fs::IconKey::Kind::Folder ? store::folder_icon_tint() : gpu::Color{0xFFFFFFFFu};
  const auto c = gpu::unpack_rgba(gpu::scale_alpha(tint, fade));
  // Position and size are rounded separately, so x 10.4 with width 32.6 becomes 10 and 33.
  list.icons.push_back(gpu::IconInstance{c[0], c[1], c[2], c[3], *entry, std::round(square.x), std::round(square.y),
                                         std::round(square.width), std::round(square.height)});
}

void draw_fitted_thumbnail(gpu::FrameLayers& layers, std::size_t layer, const ReadyThumbnail& thumbnail,
                           const Rect& box, float fade) {
  // The corner radius below is worked out from this fitted size, not from the box.
  const ImageSize fitted = fit_into(thumbnail.width, thumbnail.height, box.width, box.height);
  const Rect at = centred_in(fitted, box);
  gpu::push_clip_rect(layers, layer, box.x, box.y, box.width, box.height);
  layers.layers[layer].images.push_back(gpu::ImageInstance{.r = 1,
                                                           .g = 1,
                                                           .b = 1,
                                                           .a = fade,
                                                           .texture_key = thumbnail.texture_key,
                                                           .x = at.x,
                                                           .y = at.y,
                                                           .width = at.width,
                                                           .height = at.height,
                                                           .rotation = 0,
                                                           .radius = thumbnail_radius(fitted)});
  gpu::pop_clip(layers, layer);
}

void draw_type_icon(gpu::FrameLayers& layers, std::size_t layer, const gpu::WindowIcons& icons, const fs::IconKey& key,
                    const std::optional<ReadyThumbnail>& picture, const Rect& square, float fade) {
  if (picture) {
    draw_fitted_thumbnail(layers, layer, *picture, square, fade);
  } else {
    draw_item_icon(layers.layers[layer], icons, key, square, fade);
  }
  // Badges are placed from the square, not from the fitted picture, so they keep their place
  // whatever the picture's proportions.
  draw_icon_badges(layers.layers[layer], icons, key, square.x, square.y, square.width, fade);
}

}  // namespace quorin::ui
