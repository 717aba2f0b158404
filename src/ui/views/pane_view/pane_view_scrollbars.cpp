/*
 * Works out and draws the scrollbars of a pane's view, with the scroll marks on their tracks.
 * Details and Icons share one vertical bar for the whole list, while Columns has a bar for each
 * column that needs one and another for the strip of columns. Geometry is computed in local pixels
 * from the list area left beside a docked preview, and is shifted to the window only on drawing.
 * Marks are placed with the same layout that gives the content height, so they line up with the
 * thumb's scale.
 */
#include "ui/views/pane_view/pane_view_scrollbars.h"

#include <variant>

#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/item_arrangement/view_extent.h"
#include "fs/tabs/column_view.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/kit/paint/scrollbar_geometry.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/kit/scrollbars/view_scrollbars.h"

namespace quorin::ui {
namespace {

using PaletteRole = store::PaletteEntry;

// Shifts the bar's local geometry by (x0, y0) and draws it. The key identifies this bar among all
// panes and columns, so that the captured or hovered bar can get its own thumb colour.
void draw_bar(const ScrollbarPointer& pointer, gpu::DrawList& list, const ScrollbarGeometry& bar, const ScrollbarKey& key,
              float x0, float y0) {
  const store::ThemePalette& p = store::theme_palette();
  const Rect track{bar.track.x + x0, bar.track.y + y0, bar.track.width, bar.track.height};
  const Rect thumb{bar.thumb.x + x0, bar.thumb.y + y0, bar.thumb.width, bar.thumb.height};
  draw_scrollbar(list.rects, track, p[PaletteRole::scrollbar_track], thumb,
                 view_scrollbar_thumb_colour(pointer.capture, pointer.hovered, key), 1.0F, 1.0F);
}

// Marks refer to rows by index, which means something only in the folder they were made for. The
// folder must match exactly, or marks from one listing would land on another's rows.
bool marks_for(const Tab& tab, const std::string& folder) {
  return tab.scroll_marks && !tab.scroll_marks->rows.empty() && tab.scroll_marks->folder == folder;
}

void draw_columns_bars(const ScrollbarPointer& pointer, gpu::DrawList& list, const Pane& pane, const ListArea& area,
                       float top, float x0, float y0) {
  const Tab& tab = active_tab(pane);
  const ColumnsBand band{.width = area.width, .height = area.height, .bottom = area.bottom, .top = top};
  // Column bars are measured from the list area's left edge, not the pane's: a pane at x = 300
  // with the list starting at 40 gives 340.
  const float ax = x0 + area.left;
  for (std::size_t i = 0; i < tab.column_paths.size(); ++i) {
    const std::optional<ScrollbarGeometry> bar = columns_view_vscrollbar(tab, i, band);
    // A column without a bar has no track either, so its marks are skipped too.
    if (!bar) {
      continue;
    }
    draw_bar(pointer, list, *bar, ScrollbarKey{pane.id, ScrollbarKind::Column, i}, ax, y0);
    if (marks_for(tab, tab.column_paths[i])) {
      // Row offsets and content height come from one layout, which keeps each mark's share of the
      // track right.
      const ui::ListLayout rows = default_column_list(tab, i);
      draw_scroll_marks(list, bar->track, *tab.scroll_marks, rows.content_height(), ax, y0,
                        [&](std::uint32_t row) { return rows.row_y(row); });
    }
  }
  if (const std::optional<ScrollbarGeometry> bar = columns_view_hscrollbar(tab, band)) {
    draw_bar(pointer, list, *bar, ScrollbarKey{pane.id, ScrollbarKind::ColumnsStrip, 0}, ax, y0);
  }
}

// The list area beside a docked preview, below the pane's header band.
ListArea list_area_of(const Pane& pane, float pane_width, float pane_height) {
  // Only the band part of the toolbar height goes into the split.
  const ToolbarHeight band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  return split_preview_panel(active_tab(pane), pane_header_metrics(pane.tab_strip_height), pane_width, pane_height,
                             band.band)
      .list;
}

bool shows_list_bar(const Tab& tab) {
  return !tab.terminal && !tab.preview &&
         (tab.view_mode == fs::ViewMode::Details || tab.view_mode == fs::ViewMode::Icons);
}

}  // namespace

// The result is pane-local, and its x already includes the list area's left offset, so callers add
// just the pane's origin.
std::optional<VerticalScrollbar> list_view_scrollbar(const Pane& pane, float pane_width, float pane_height) {
  if (pane.tabs.empty() || !shows_list_bar(active_tab(pane))) return std::nullopt;
  const Tab& tab = active_tab(pane);
  const ListArea area = list_area_of(pane, pane_width, pane_height);
  // The track starts where the rows do: Details takes the top from its own list geometry, Icons
  // begins right under the header.
  const float top = tab.view_mode == fs::ViewMode::Details
                        ? details_list_geometry(pane, pane_width, pane_height).list_top
                        : pane_header_height(pane_header_metrics(pane.tab_strip_height), false);
  // Content is measured at the list area's width, not the pane's, because a docked preview narrows
  // the list and the icon grid is laid out by width.
  return scrollbar_thumb(tab.list_scroll, ui::content_height(tab, area.width).height, area.left + area.width,
                         area.height, area.bottom, top, store::spacing());
}

void draw_view_scrollbars(const ScrollbarPointer& pointer, gpu::DrawList& list, const Pane& pane,
                          const PaneRect& pane_rect) {
  const Tab& tab = active_tab(pane);
  if (tab.terminal || tab.preview || tab.view_mode == fs::ViewMode::Gallery) {
    return;  // the gallery scrolls by its strip; terminals draw their own bar
  }
  const Rect& r = pane_rect.rect;
  if (tab.view_mode == fs::ViewMode::Columns) {
    const PaneHeaderMetrics metrics = pane_header_metrics(pane.tab_strip_height);
    draw_columns_bars(pointer, list, pane, list_area_of(pane, r.width, r.height),
                      pane_header_height(metrics, false) + 4.0F * store::spacing(), r.x, r.y);
    return;
  }
  const std::optional<VerticalScrollbar> bar = list_view_scrollbar(pane, r.width, r.height);
  if (!bar) {
    return;
  }
  // The thumb shares the track's x and width; only its y and height are its own.
  const ScrollbarGeometry geometry{Rect{bar->track_x, bar->track_y, bar->track_width, bar->track_height},
                                   Rect{bar->track_x, bar->thumb_y, bar->track_width, bar->thumb_height}};
  // The pane's origin alone is added here, unlike for columns, since adding the list's left edge
  // again would count it twice.
  draw_bar(pointer, list, geometry, ScrollbarKey{pane.id, ScrollbarKind::View, 0}, r.x, r.y);
  if (!marks_for(tab, tab.location)) {
    return;
  }
  // Must be the width the bar itself was measured with, or marks and thumb would use different
  // content heights.
  const float list_width = list_area_of(pane, r.width, r.height).width;
  const float content = ui::content_height(tab, list_width).height;
  if (tab.view_mode == fs::ViewMode::Details) {
    const ui::ListLayout rows = details_list_layout(tab);
    draw_scroll_marks(list, geometry.track, *tab.scroll_marks, content, r.x, r.y,
                      [&](std::uint32_t row) { return rows.row_y(row); });
  } else {
    const ui::GridLayout grid = ui::grid_layout(tab, list_width);
    // A mark at or past the item count maps to the top instead of asking the grid for a cell it
    // lacks: with 40 items, row 39 uses its cell's y and row 40 gives 0.
    draw_scroll_marks(list, geometry.track, *tab.scroll_marks, content, r.x, r.y,
                      [&](std::uint32_t row) { return row < grid.item_count ? grid.item_origin(row).y : 0.0F; });
  }
}

}  // namespace quorin::ui
