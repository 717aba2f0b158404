#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/list_layout.h"
#include "gpu/draw_list.h"
#include "ui/views/icons/icon_cells.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/item_moves.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/view_paint_facts.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The group header pinned at the top of a scrolled grouped grid: the last
// group whose header starts at or above the scroll, pushed up by the next
// header when that one is less than a header's height below. None at
// scroll 0 or without groups.
std::optional<ui::StickyHeader> grid_sticky_header(const ui::GridLayout& layout, float scroll);

// Which painter the icons view uses at a level's cell metrics.
enum class IconPainter : std::uint8_t { ListRows, Grid, Arranged };
IconPainter icon_painter_for(const ui::IconCellMetrics& cell, ui::GridKind kind);

// Where the icons view of a tab draws in the list area `view` (the pane
// less its bottom band): the area below the header, the grid and the items
// it draws. None while the area is empty.
struct IconsViewFrame {
  Rect area;
  ui::GridLayout layout;
  ui::RowRange range;
};
std::optional<IconsViewFrame> icons_view_frame(const Tab& tab, const Rect& view, const PaneHeaderMetrics& metrics);

// The slot of every item the view draws, for its item-move table; a newly
// built arrangement is kept in the tab.
std::vector<DrawnSlot> icons_view_drawn_slots(Tab& tab, const Rect& view, const PaneHeaderMetrics& metrics);

// The icons mode of a pane: the visible cells, the group headers and the
// sticky header, in the list area `view` (the pane less its bottom band).
// `thumbnails` may be empty.
void draw_icons_view(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                     const Rect& view, const PaneHeaderMetrics& metrics, std::uint16_t glyph_size,
                     const ThumbnailLookup& thumbnails = {});

}  // namespace quorin::ui
