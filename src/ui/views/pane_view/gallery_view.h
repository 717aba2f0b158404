#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "gpu/draw_list.h"
#include "ui/views/gallery/stage_controls.h"
#include "ui/views/icons/icon_cells.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/view_paint_facts.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Which stage control the pointer rests on, with the side for a fan item.
struct GalleryControlHover {
  std::optional<StageControlHover> kind;
  std::uint8_t side = kNoSide;
};

// The stage control hover a tab's hover marks name.
GalleryControlHover gallery_control_hover(const ui::TabHoverMarks& marks);

// The gallery mode of a pane (`pane_rect` in the window): the stage with
// the current item's picture and name, the details panel, the thumbnail
// strip with the current item marked, and the stage's two side choosers.
// `thumbnails` may be empty (every item shows its type icon).
void draw_gallery_view(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                       const Rect& pane_rect, std::uint16_t glyph_size, const ThumbnailLookup& thumbnails = {},
                       const GalleryControlHover& hover = {});

}  // namespace quorin::ui
