#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/info_panel/info_panel_paint.h"

namespace quorin::ui {

// What a card showed of its item, and whether its pages drew the loading
// spinner.
enum class PreviewCardKind : std::uint8_t { None, Live, Pages, Picture, Thumbnail, Text, Sheet };
struct PreviewCardDrawn {
  PreviewCardKind kind = PreviewCardKind::None;
  bool spinner = false;
};

// The first of these that is ready for the item, drawn on `card`: the
// picture a plug-in plays, its pages, its full picture over its thumbnail,
// its thumbnail, its text, its sheet, all looked up under `path` (the file
// they are read from). Nothing (kind None) while none is ready.
PreviewCardDrawn draw_preview_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& card, const Tab& tab,
                                   std::string_view path, const InfoPanelWindow& window);

}  // namespace quorin::ui
