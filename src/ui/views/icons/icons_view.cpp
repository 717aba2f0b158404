/*
 * Lays out and paints a tab's icon grid. `icons_view_frame` works out the area, the layout and the
 * visible range once, and both the slot list and the painter start from it, so they agree on which
 * items are shown. Layout positions are content coordinates; the painter subtracts the scroll and
 * adds the area's origin. Cells are painted first, then the cursor ring, then the group headers,
 * with the pinned header last.
 */
#include "ui/views/icons/icons_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fs/tabs/selection.h"
#include "store/settings/look_settings.h"
#include "ui/kit/paint/pulse_ring.h"
#include "ui/views/details/details_rows.h"
#include "ui/views/details/group_header.h"
#include "ui/views/rename/renamed_item.h"

namespace quorin::ui {

// The returned y is in content coordinates, like the header positions of the layout; callers
// subtract the scroll to place it.
std::optional<ui::StickyHeader> grid_sticky_header(const ui::GridLayout& layout, float scroll) {
  if (!(scroll > 0.0F) || layout.groups.empty()) {
    return std::nullopt;
  }
  std::optional<std::size_t> group;
  // The loop stops at the first header below the scroll, so it relies on the headers being in
  // ascending order.
  for (std::size_t g = 0; g < layout.groups.size() && layout.group_header_y(g) <= scroll; ++g) {
    group = g;
  }
  // This happens when even the first header starts below the scroll position.
  if (!group) {
    return std::nullopt;
  }
  float y = scroll;
  if (*group + 1 < layout.groups.size()) {
    const float next = layout.group_header_y(*group + 1);
    // With a header height of 30, a scroll of 100 and the next header at 120, only 20 is free, so
    // y becomes 90 and the pinned header slides 10 above the top of the area.
    if (next - scroll < layout.header_height) {
      y = next - layout.header_height;
    }
  }
  return ui::StickyHeader{*group, y};
}

std::optional<IconsViewFrame> icons_view_frame(const Tab& tab, const Rect& view, const PaneHeaderMetrics& metrics) {
  const float top = view.y + pane_header_height(metrics, false) + 4.0F * store::spacing();
  // The height is measured from the lowered top to the view's own bottom edge, so a taller pane
  // header shrinks the area and does not push it downwards.
  const Rect area{view.x, top, view.width, std::max(0.0F, view.y + view.height - top)};
  if (!(area.height > 0.0F) || !(area.width > 0.0F)) {
    return std::nullopt;
  }
  ui::GridLayout layout = ui::grid_layout(tab, area.width);
  // The range has to be taken before the layout is moved into the frame below.
  const ui::RowRange range = layout.grid_visible_range(tab.list_scroll, tab.list_scroll + area.height);
  return IconsViewFrame{.area = area, .layout = std::move(layout), .range = range};
}

// Slots stay in content coordinates, without the scroll or the area's origin, so scrolling alone
// does not change an item's slot. Each is keyed by path, which still names the item after its row
// number changes.
std::vector<DrawnSlot> icons_view_drawn_slots(Tab& tab, const Rect& view, const PaneHeaderMetrics& metrics) {
  std::vector<DrawnSlot> slots;
  const std::optional<IconsViewFrame> frame = icons_view_frame(tab, view, metrics);
  if (!frame) {
    return slots;
  }
  // Keeping the arrangement needs the mutable tab passed here; `draw_icons_view` reads its tab as
  // const.
  if (frame->layout.rebuilt) {
    ui::remember_arrangement(tab, frame->layout);
  }
  const std::size_t end = std::min(frame->range.end, tab.rows.size());
  for (std::size_t i = frame->range.start; i < end; ++i) {
    // A row whose entry index is past the entries has no path to record, so it gets no slot.
    if (tab.rows[i].entry >= tab.entries.size()) continue;
    const ui::GridPoint o = frame->layout.item_origin(i);
    const ui::GridPoint size = frame->layout.item_extent(i);
    slots.push_back(DrawnSlot{.path = tab.entries[tab.rows[i].entry].path, .slot = Rect{o.x, o.y, size.x, size.y}});
  }
  return slots;
}

// The missing icon is decided first, so a level without icons uses the list painter even when the
// grid is uniform. Hit testing asks this same function, which keeps its offsets matched to the
// painter that ran.
IconPainter icon_painter_for(const ui::IconCellMetrics& cell, ui::GridKind kind) {
  if (!cell.shows_icon) {
    return IconPainter::ListRows;
  }
  return kind == ui::GridKind::Uniform ? IconPainter::Grid : IconPainter::Arranged;
}

void draw_icons_view(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                     const Rect& view, const PaneHeaderMetrics& metrics, std::uint16_t glyph_size,
                     const ThumbnailLookup& thumbnails) {
  const Tab& tab = active_tab(pane);
  const float spacing = store::spacing();
  const std::optional<IconsViewFrame> frame = icons_view_frame(tab, view, metrics);
  if (!frame) {
    return;
  }
  const Rect& area = frame->area;
  const ui::IconCellMetrics cell = ui::icon_cell_metrics(tab.shown_icon_level);
  const ui::GridLayout& layout = frame->layout;
  const float scroll = tab.list_scroll;
  const ui::RowRange range = frame->range;
  // `icons`, `moves` and `lookup` are addresses inside `facts` and the tab, so these arguments
  // must not outlive them.
  const IconCellsArgs args{.layer = layer,
                           .tab = tab,
                           .layout = layout,
                           .cell = cell,
                           .area_x = area.x,
                           .area_y = area.y,
                           .scroll = scroll,
                           .colours = row_colours(facts.focused),
                           .cut = facts.cut_contains,
                           .icons = &facts.icons,
                           .thumbnails = thumbnails,
                           .labels = facts.labels,
                           .pixel_size = glyph_size,
                           .spacing = spacing,
                           .renaming = renamed_item_in(facts),
                           .batch = facts.batch,
                           .moves = &tab.item_moves,
                           .lookup = &facts.previews,
                           .folder_images = facts.folder_images,
                           .fan_width = area.width,
                           .fan_height = area.height};
  // Paints the rows from `first` up to but not including `end`, clipped to one horizontal band.
  // The early return comes before the push, so each clip pushed here is popped.
  const auto paint = [&](float band_top, float band_height, std::size_t first, std::size_t end) {
    if (!(band_height > 0.0F) || first >= end) {
      return;
    }
    gpu::push_clip_rect(layers, layer, area.x, band_top, area.width, band_height);
    switch (icon_painter_for(cell, layout.kind)) {
      case IconPainter::ListRows: draw_icon_list_rows(layers, args, first, end); break;
      case IconPainter::Grid: draw_grid_cells(layers, args, first, end); break;
      case IconPainter::Arranged: draw_arranged_cells(layers, args, first, end); break;
    }
    gpu::pop_clip(layers, layer);
  };
  const std::optional<ui::StickyHeader> sticky = grid_sticky_header(layout, scroll);
  if (!sticky) {
    paint(area.y, area.height, range.start, range.end);
  } else {
    // Cells wholly above the sticky header's bottom are painted in the band
    // above it, the rest below, so none shows through its corners.
    const float header_bottom = sticky->y + layout.header_height;
    std::size_t below = range.start;
    // With a scroll of 100 and a pinned header from 100 to 130, a cell ending at 130 goes to the
    // upper band, and the first one ending beyond it starts the lower band. The two ranges meet at
    // `below`, so each visible row is painted once.
    while (below < range.end && layout.item_origin(below).y + layout.item_extent(below).y <= header_bottom) {
      ++below;
    }
    // For that header the split is 30; pushed up to 90 it would be 20. Capping it at the area's
    // height keeps the lower band from getting a negative height.
    const float split = std::max(0.0F, std::min(header_bottom - scroll, area.height));
    paint(area.y, split, range.start, below);
    paint(area.y + split, area.height - split, below, range.end);
  }
  // The ring the window put around the cursor item, where it is drawn.
  if (tab.cursor_pulse) {
    // The ring remembers a path, so the row is looked up on each draw, and nothing is drawn when
    // the item is gone or outside the visible range.
    if (const std::optional<std::size_t> row = fs::row_of_path(tab, tab.cursor_pulse->item);
        row && *row >= range.start && *row < range.end) {
      const ui::GridPoint o = grid_cell_origin(args, *row);
      const ui::GridPoint size = layout.item_extent(*row);
      gpu::push_clip_rect(layers, layer, area.x, area.y, area.width, area.height);
      draw_pulse_ring(layers.layers[layer], Rect{o.x, o.y, size.x, size.y}, 6.0F, tab.cursor_pulse->value);
      gpu::pop_clip(layers, layer);
    }
  }
  // Without groups there is no pinned header either, so nothing is left to draw.
  if (layout.groups.empty()) {
    return;
  }
  gpu::DrawList& list = layers.layers[layer];
  const text::TextLayout& ellipsis = item_ellipsis(tab, facts.labels);
  const auto header_at = [&](std::size_t g, float y) {
    draw_group_header(list, tab, g,
                      GroupHeaderBox{.x = area.x + 4.0F,
                                     .y = y,
                                     .width = area.width - 8.0F,
                                     .height = layout.header_height,
                                     .highlighted = false},
                      ellipsis, glyph_size);
  };
  gpu::push_clip_rect(layers, layer, area.x, area.y, area.width, area.height);
  for (std::size_t g = 0; g < layout.groups.size(); ++g) {
    const float y = layout.group_header_y(g);
    // Headers that have scrolled off the top are skipped, and the first one below the area ends
    // the loop, which again needs ascending positions.
    if (scroll > y + layout.header_height) continue;
    if (y > scroll + area.height) break;
    header_at(g, area.y + y - scroll);
  }
  gpu::pop_clip(layers, layer);
  if (sticky) {
    // The clip starts at the area's top, so it cuts off the part of a pushed header that lies
    // above: at y 90 with a scroll of 100, the upper 10 are hidden.
    gpu::push_clip_rect(layers, layer, area.x, area.y, area.width, std::min(area.height, layout.header_height));
    header_at(sticky->group, area.y + sticky->y - scroll);
    gpu::pop_clip(layers, layer);
  }
}

}  // namespace quorin::ui
