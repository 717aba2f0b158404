/*
 * Fits, turns and pans a picture on a preview card, and chooses which texture the card shows.
 * fit_rotated_image gives the size before turning, clamp_pan limits movement by the turned
 * bounding box, and placed_picture combines the two into a rectangle. The limits are worked out
 * anew from the fitted image on each call, so a pan left over from a larger zoom is cut back when
 * drawn.
 */
#include "ui/views/preview/card_picture.h"

#include <algorithm>
#include <cmath>

#include "ui/views/file_view/gallery_position.h"

namespace quorin::ui {

namespace {

constexpr float kQuarterTurn = 1.5707964F;

struct Turned {
  float s = 0.0F;
  float c = 1.0F;
};
// Absolute values make the bounding box the same for either direction of turn and in every
// quadrant.
Turned turned(float angle) { return Turned{std::abs(std::sin(angle)), std::abs(std::cos(angle))}; }

std::optional<CardPicture> ready_picture(const std::optional<PreviewTexture>& texture, std::uint16_t pages) {
  // A texture without an area counts as not ready, so the caller moves on to its next choice.
  if (!texture || texture->width == 0 || texture->height == 0) return std::nullopt;
  return CardPicture{texture->key, static_cast<float>(texture->width), static_cast<float>(texture->height), pages};
}

}  // namespace

float quarter_turns_angle(float turns) { return turns * kQuarterTurn; }

FittedImage fit_rotated_image(const Rect& card, float w, float h, float zoom, float angle) {
  const Turned t = turned(angle);
  const float across = std::max(t.c * w + t.s * h, 1e-6F);
  const float down = std::max(t.s * w + t.c * h, 1e-6F);
  // A 400 x 200 picture turned a quarter in a 300 x 300 card has a box of 200 x 400, so the scale
  // is 0.75 and the unturned size 300 x 150.
  const float scale = std::clamp(zoom, 1.0F, kMaxZoom) * std::min(card.width / across, card.height / down);
  return FittedImage{card, std::max(w * scale, 1.0F), std::max(h * scale, 1.0F), angle};
}

Pan clamp_pan(const FittedImage& image, float pan_x, float pan_y) {
  const Turned t = turned(image.angle);
  const float box_w = t.c * image.width + t.s * image.height;
  const float box_h = t.s * image.width + t.c * image.height;
  // The same picture at zoom 2 has a box of 300 x 600: it may move 150 px up or down and not
  // sideways.
  const float room_x = std::max((box_w - image.card.width) / 2.0F, 0.0F);
  const float room_y = std::max((box_h - image.card.height) / 2.0F, 0.0F);
  return Pan{std::clamp(pan_x, -room_x, room_x), std::clamp(pan_y, -room_y, room_y)};
}

Rect placed_picture(const FittedImage& image, float pan_x, float pan_y) {
  const Pan pan = clamp_pan(image, pan_x, pan_y);
  return Rect{(image.card.width - image.width) / 2.0F + image.card.x + pan.x,
              (image.card.height - image.height) / 2.0F + image.card.y + pan.y, image.width, image.height};
}

std::optional<CardPicture> card_picture(const PreviewLookup& previews, const Tab& tab, std::string_view path) {
  if (const std::optional<std::uint16_t> pages = previews.page_count(path)) {
    if (auto page = ready_picture(previews.page_texture(path, tab.current_page), *pages)) return page;
    // The thumbnail stands in for the first page only; on a later page it would show the wrong
    // content.
    if (tab.current_page != 0) return std::nullopt;
    return ready_picture(previews.thumbnail_or_pdf_thumbnail(path), *pages);
  }
  if (auto picture = ready_picture(previews.preview_image(path), 0)) return picture;
  return ready_picture(previews.thumbnail_or_pdf_thumbnail(path), 0);
}

}  // namespace quorin::ui
