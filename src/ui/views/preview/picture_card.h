#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/card_picture.h"
#include "ui/views/preview/paged_card.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// What a card showed of a file: its pages, its full picture (over its
// thumbnail while it fades in), its thumbnail alone, or nothing yet; and
// whether the pages drew the loading spinner.
enum class PictureCardKind : std::uint8_t { None, Pages, Picture, Thumbnail };
struct PictureCardDrawn {
  PictureCardKind kind = PictureCardKind::None;
  bool spinner = false;
};

// A picture of `texture_width` x `texture_height` fitted to a card with the
// tab's zoom (swelling by its zoom bump) and turn.
FittedImage fit_card_picture(const Rect& card, const Tab& tab, std::uint32_t texture_width,
                             std::uint32_t texture_height);

// The first of pages, full picture and thumbnail that is ready, drawn on
// `card` with the tab's zoom, turn, pan and fade-in.
PictureCardDrawn draw_picture_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& card, const Tab& tab,
                                   std::string_view path, const PreviewLookup& lookup, const CardNumberLabels& labels);

}  // namespace quorin::ui
