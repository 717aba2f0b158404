/*
 * Chooses what a preview card can show of a file at this moment and draws it. The choice falls
 * through from pages to full picture to thumbnail, and the returned kind records where it stopped.
 * Both picture forms go through fit_card_picture.
 */
#include "ui/views/preview/picture_card.h"

#include <optional>

#include "ui/views/preview/preview_texture_paint.h"

namespace quorin::ui {

FittedImage fit_card_picture(const Rect& card, const Tab& tab, std::uint32_t texture_width,
                             std::uint32_t texture_height) {
  // A zoom bump of 1 swells the picture by 4 percent, so a zoom of 2 is drawn at 2.08.
  const float zoom = tab.zoom * (1.0F + 0.04F * tab.zoom_bump);
  return fit_rotated_image(card, static_cast<float>(texture_width), static_cast<float>(texture_height), zoom,
                           quarter_turns_angle(tab.preview_rotation));
}

PictureCardDrawn draw_picture_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& card, const Tab& tab,
                                   std::string_view path, const PreviewLookup& lookup, const CardNumberLabels& labels) {
  // A known page count settles the choice even before a page is decoded, as draw_paged_card has
  // its own placeholders.
  if (lookup.page_count(path).value_or(0) > 0) {
    return PictureCardDrawn{.kind = PictureCardKind::Pages,
                            .spinner = draw_paged_card(layers, layer, card, tab, path, lookup, labels)};
  }
  const std::optional<PreviewTexture> thumbnail = lookup.thumbnail(path);
  if (const std::optional<PreviewTexture> image = lookup.preview_image(path)) {
    // The thumbnail passes just its key: the fit comes from the full picture's size.
    const std::optional<std::uint64_t> under = thumbnail ? std::optional(thumbnail->key) : std::nullopt;
    draw_image_over_thumbnail(layers, layer, card, fit_card_picture(card, tab, image->width, image->height), under,
                              tab.preview_pan_x, tab.preview_pan_y, tab.image_fade, image->key);
    return PictureCardDrawn{.kind = PictureCardKind::Picture};
  }
  if (thumbnail) {
    draw_preview_texture(layers, layer, card, fit_card_picture(card, tab, thumbnail->width, thumbnail->height),
                         thumbnail->key, tab.preview_pan_x, tab.preview_pan_y, 1.0F);
    return PictureCardDrawn{.kind = PictureCardKind::Thumbnail};
  }
  return PictureCardDrawn{};
}

}  // namespace quorin::ui
