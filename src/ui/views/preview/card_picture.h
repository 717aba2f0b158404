#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/views/preview/preview_lookup.h"
#include "ui/views/file_view/tab.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where a picture lies on a preview card. The painter, the pointer's zoom
// target and a pan drag all place it through these, so what is drawn is
// what the pointer meets.

// A picture fitted to a card: the card, the size it is drawn at before it
// turns (each side at least 1) and its angle in radians.
struct FittedImage {
  Rect card;
  float width = 1.0F;
  float height = 1.0F;
  float angle = 0.0F;
  bool operator==(const FittedImage&) const = default;
};

// The angle of a number of quarter turns.
float quarter_turns_angle(float turns);

// A w x h picture turned by `angle` fits the card by its turned bounding
// box, then grows by the zoom (kept within 1..8).
FittedImage fit_rotated_image(const Rect& card, float w, float h, float zoom, float angle);

// A pan keeps the turned picture over the card: each axis moves at most by
// half of what the picture's bounding box overhangs the card there; a
// picture smaller than the card does not move.
struct Pan {
  float x = 0.0F;
  float y = 0.0F;
  bool operator==(const Pan&) const = default;
};
Pan clamp_pan(const FittedImage& image, float pan_x, float pan_y);

// The rectangle the picture is drawn in before it turns about its centre:
// centred on the card and moved by the clamped pan.
Rect placed_picture(const FittedImage& image, float pan_x, float pan_y);

// What a card shows of a file: the current page of a paged document, else
// the decoded picture, else its thumbnail while the first page or the
// picture is still on its way. `pages` is the document's page count (0 for
// a picture).
struct CardPicture {
  std::uint64_t texture_key = 0;
  float width = 0.0F;
  float height = 0.0F;
  std::uint16_t pages = 0;
};
std::optional<CardPicture> card_picture(const PreviewLookup& previews, const Tab& tab, std::string_view path);

}  // namespace quorin::ui
