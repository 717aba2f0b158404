/*
 * Converts between points in a pane and the cells of its icon grid: it finds what lies at a point
 * or under a rectangle, and gives back the place of a cell, its name, its archive chip and its
 * check box. Every query rebuilds the same area from the pane's size, then moves between pane
 * coordinates and the grid's scrolled content coordinates. The cell rectangle is the common base:
 * the name, chip and check queries start from it and add the offsets of the painter in use.
 * Nothing is stored between calls, so the caller passes the same pane width and height each time.
 */
#include "ui/views/icons/icons_hit.h"

#include <algorithm>

#include "fs/archives/archive_browsable.h"
#include "store/tags/shared_tags.h"
#include "text/text_layout.h"
#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/view_metrics.h"
#include "store/settings/look_settings.h"
#include "ui/views/icons/icon_cell_geometry.h"
#include "ui/views/icons/icons_view.h"
#include "ui/views/file_view/pane_header_metrics.h"

namespace quorin::ui {

namespace {

// The icons view's grid as the painter lays it out in a pane: the layout,
// the top of its area and the area's height.
struct IconsArea {
  ui::GridLayout layout;
  float top = 0.0F;
  float height = 0.0F;
};
// The top is the same sum `icons_view_frame` uses for a view that starts at y 0, so the two must
// change together or hits drift away from the drawn cells. The toolbar band comes off the bottom:
// a pane 600 high with a band of 40 and a top of 60 leaves 500. A pane too short for both gets
// height 0, not a negative one.
IconsArea icons_area(const Pane& pane, float width, float height) {
  const Tab& tab = active_tab(pane);
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  const float top = pane_header_height(pane_header_metrics(pane.tab_strip_height), false) + 4.0F * store::spacing();
  return IconsArea{ui::grid_layout(tab, width), top, std::max(0.0F, height - band - top)};
}

}  // namespace

RowHit icons_item_at(const Pane& pane, float width, float height, float x, float y) {
  if (pane.tabs.empty()) return {};
  const Tab& tab = active_tab(pane);
  const float spacing = store::spacing();
  const IconsArea a = icons_area(pane, width, height);
  const float top = a.top;
  const float area_height = a.height;
  // With an area of height 0 no y passes this test, so a collapsed pane reports nothing.
  if (x < 0.0F || x > width || y < top || y >= top + area_height) return {};

  const ui::GridLayout& layout = a.layout;
  const float scroll = tab.list_scroll;
  // With the area's top at 60 and a scroll of 100, a point at y 80 is at content y 120.
  const float at = y - top + scroll;  // display y
  const auto on_header = [&](float header_y) { return at >= header_y && at < header_y + layout.header_height; };
  // The pinned header is tested before the cells because it covers whichever cells have scrolled
  // beneath it. Header tests compare only y, so the whole width of the pane counts as header.
  if (const std::optional<ui::StickyHeader> sticky = grid_sticky_header(layout, scroll); sticky && on_header(sticky->y)) {
    return RowHit{RowHitKind::GroupHeader, sticky->group};
  }
  for (std::size_t g = 0; g < layout.groups.size(); ++g) {
    if (on_header(layout.group_header_y(g))) return RowHit{RowHitKind::GroupHeader, g};
  }
  const ui::RowRange range = layout.grid_visible_range(scroll, scroll + area_height);
  // Item origins are measured from the grid's left margin, so the margin comes off x before
  // comparing.
  const float left = x - 12.0F * spacing;
  for (std::size_t i = range.start; i < std::min(range.end, tab.rows.size()); ++i) {
    const ui::GridPoint o = layout.item_origin(i);
    const ui::GridPoint e = layout.item_extent(i);
    // Cells are half-open, so a point on the edge shared by two touching cells belongs to the
    // later one. A point in a gap between cells falls through to the empty hit.
    if (left >= o.x && left < o.x + e.x && at >= o.y && at < o.y + e.y) return RowHit{RowHitKind::Item, i};
  }
  return {};
}

std::vector<std::size_t> icons_items_in(const Pane& pane, float width, float height, const Rect& band) {
  if (pane.tabs.empty()) return {};
  const Tab& tab = active_tab(pane);
  const IconsArea a = icons_area(pane, width, height);
  // Into the grid's content coordinates: left of the margin, down by the scroll.
  const float left = band.x - 12.0F * store::spacing();
  // The rectangle is not cut to the list area, so a band reaching beyond it can also meet cells
  // that are scrolled out of view.
  const float top = band.y - a.top + tab.list_scroll;
  const float right = left + band.width;
  const float bottom = top + band.height;
  std::vector<std::size_t> items;
  const ui::RowRange range = a.layout.grid_visible_range(top, bottom);
  for (std::size_t i = range.start; i < std::min(range.end, tab.rows.size()); ++i) {
    const ui::GridPoint o = a.layout.item_origin(i);
    const ui::GridPoint e = a.layout.item_extent(i);
    // The comparisons are strict, so touching an edge is not enough: a cell spanning x 100 to 200
    // is missed by a band that ends at 100 and met by one that ends at 101.
    if (o.x < right && o.x + e.x > left && o.y < bottom && o.y + e.y > top) items.push_back(i);
  }
  return items;
}

std::optional<Rect> icons_item_rect(const Pane& pane, float width, float height, std::size_t row) {
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  if (row >= tab.rows.size()) return std::nullopt;
  const IconsArea a = icons_area(pane, width, height);
  const ui::GridPoint o = a.layout.item_origin(row);
  const ui::GridPoint e = a.layout.item_extent(row);
  // This undoes the conversion in `icons_item_at`: an origin at content y 300 with the area's top
  // at 60 and a scroll of 100 lands at 260. The result is not clipped, so a scrolled-off row still
  // has a rectangle.
  return Rect{o.x + 12.0F * store::spacing(), o.y + a.top - tab.list_scroll, e.x, e.y};
}

std::optional<Rect> icons_item_name_rect(const Pane& pane, float width, float height, std::size_t row) {
  constexpr float kMinWidth = 40.0F, kLineHeight = 18.0F;
  const std::optional<Rect> cell = icons_item_rect(pane, width, height, row);
  if (!cell) return std::nullopt;
  const Tab& tab = active_tab(pane);
  const IconsArea a = icons_area(pane, width, height);
  const ui::IconCellMetrics metrics = ui::icon_cell_metrics(tab.shown_icon_level);
  Rect name;
  switch (icon_painter_for(metrics, a.layout.kind)) {
    case IconPainter::ListRows:
      name = Rect{cell->x + kListCellNameX, cell->y,
                  std::max(cell->width - kListCellNameX - kListCellNameEnd, kMinWidth), cell->height};
      break;
    case IconPainter::Grid:
    case IconPainter::Arranged: {
      const float top = icon_painter_for(metrics, a.layout.kind) == IconPainter::Grid
                            ? grid_cell_text_top(cell->y, metrics.icon_size)
                            : arranged_cell_text_top(cell->y, cell->height);
      // A cell 100 wide gives a name 92 wide, inset 4 on each side. A cell 30 wide gets the
      // minimum of 40, and the centring then lets the name stick out 5 on each side.
      const float w = std::max(cell->width - 8.0F, kMinWidth);
      name = Rect{cell->x + (cell->width - w) / 2.0F, top, w, kLineHeight};
      break;
    }
  }
  if (name.y + name.height <= a.top || name.y >= a.top + a.height) return std::nullopt;
  return name;
}

bool icons_archive_chip_hit(const Pane& pane, float width, float height, std::size_t row, float x, float y) {
  constexpr float kNameLine = 18.0F;
  const std::optional<Rect> cell = icons_item_rect(pane, width, height, row);
  // This return also covers a pane without tabs and a row past the end, which the `active_tab`
  // call and the `rows[row]` index below depend on.
  if (!cell) return false;
  const Tab& tab = active_tab(pane);
  const std::uint32_t e = tab.rows[row].entry;
  if (e >= tab.entries.size() || !fs::archive_browsable(tab.entries[e])) return false;
  // The cache is indexed by entry, not by row. The chip follows the name, so without a shaped
  // layout there is no width to place it by.
  const ui::ShapedRow* shaped = e < tab.row_cache.size() ? tab.row_cache[e].get() : nullptr;
  if (shaped == nullptr || !shaped->name.layout) return false;
  const float name_width = text::text_width(*shaped->name.layout);
  const std::size_t dots = store::path_tag_colors(tab.entries[e].path).count;
  const ui::IconCellMetrics metrics = ui::icon_cell_metrics(tab.shown_icon_level);
  const IconPainter painter = icon_painter_for(metrics, icons_area(pane, width, height).layout.kind);
  if (painter == IconPainter::ListRows) {
    const NameMarks at = list_cell_name_marks(cell->x, cell->width, name_width, dots, true);
    return y >= cell->y && y < cell->y + cell->height && archive_chip_contains(at.mark_x, x);
  }
  const float top = painter == IconPainter::Grid ? grid_cell_text_top(cell->y, metrics.icon_size)
                                                 : arranged_cell_text_top(cell->y, cell->height);
  if (y < top || y >= top + kNameLine) return false;
  return archive_chip_contains(cell_name_line(cell->x, cell->width, name_width, dots, true).marks.mark_x, x);
}

bool icons_item_check_hit(const Pane& pane, float width, float height, std::size_t row, float x, float y) {
  const std::optional<Rect> cell = icons_item_rect(pane, width, height, row);
  if (!cell) return false;
  // For a list-style cell only x is compared, so the answer is meaningful only for a row already
  // found under the point. An icon cell compares both axes: with its corner at x 100, the box
  // takes x from 105 up to but not including 119.
  if (!ui::icon_cell_metrics(active_tab(pane).shown_icon_level).shows_icon) {
    return x >= cell->x && x < cell->x + kListCellCheckZone;  // the icon strip of a list-style cell
  }
  const float left = cell->x + 5.0F;
  const float top = cell->y + 5.0F;
  return x >= left && x < left + kCellCheckBox && y >= top && y < top + kCellCheckBox;
}

}  // namespace quorin::ui
