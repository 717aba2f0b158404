/*
 * Turns the pointer's position into a new value for the size or scroll offset that the current
 * capture holds. drag_value picks the function by the capture's type, drag_pane finds the pane and
 * shifts the pointer into its coordinates, and the function computes, limits and stores the value
 * in the active tab. The values come from what the capture recorded at the press, not from the
 * previous pointer move, so rounding or skipped moves do not add up to a drift. Captures unknown
 * here are passed on to drag_gallery_value.
 */
#include "ui/window/input/value_drags.h"

#include <algorithm>
#include <cmath>

#include "ui/views/file_view/view_metrics.h"
#include "store/folder_views/folder_view.h"
#include "store/settings/look_settings.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/kit/paint/scrollbar_geometry.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/file_view/column_widths.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/preview/card_picture.h"

namespace quorin::ui {

namespace {

// Bounds of a column's stored width, which is free of zoom: at a zoom factor of 2 the pointer
// travels 1000 px between them.
constexpr float kMinColumnWidth = 100.0F;
constexpr float kMaxColumnWidth = 600.0F;
// The width the preview column leaves to the other columns, multiplied by the zoom factor where it
// is used.
constexpr float kPreviewKeepsColumn = 220.0F;

// Computed afresh at each move, because the toolbar, the rename bar and the panel size can change
// during a drag. The rectangles are pane-local, like the pointer in DragPane.
PanelSplit split_of(const DragPane& d) {
  const ToolbarHeight footer = pane_toolbar_height(d.pane.toolbar_reveal, d.pane.rename_bar_height);
  return split_preview_panel(active_tab(d.pane), pane_header_metrics(d.pane.tab_strip_height), d.rect.width,
                             d.rect.height, footer.band);
}

// The variant tells the thumbs apart: 0 is the list's, 1 a column's vertical one, 2 the columns
// view's horizontal one. When the view mode no longer fits the variant, nothing moves and the
// result is false.
bool drag_view_scrollbar(const DragPane& d, const capture::ViewScrollbar& bar) {
  Tab& tab = active_tab(d.pane);
  const ListArea list = split_of(d).list;
  if (tab.view_mode == fs::ViewMode::Columns) {
    const ColumnsBand band = columns_band(d.pane, list);
    if (bar.variant == 2) {
      return store_if_moved(tab.columns_scroll_x,
                            columns_view_hscroll_from_drag(tab, band, d.x - list.left - bar.grab), kScrollChange);
    }
    // The stack may have become shorter since the press, so the column index is checked at each
    // move.
    if (bar.variant != 1 || bar.column >= tab.column_scrolls.size()) return false;
    return store_if_moved(tab.column_scrolls[bar.column],
                          columns_view_vscroll_from_drag(tab, bar.column, band, d.y - bar.grab), kScrollChange);
  }
  // The list's scrollbar measures only the details list's content so far.
  if (bar.variant != 0 || tab.view_mode != fs::ViewMode::Details) return false;
  const DetailsListGeometry g = details_list_geometry(d.pane, d.rect.width, d.rect.height);
  // These measures must match those of press_on_list_scrollbar, which set the grab; otherwise the
  // thumb would slip from under the pointer.
  const float offset = scrollbar_drag_offset(d.y - bar.grab, details_list_layout(tab).content_height(),
                                             list.left + list.width, list.height, list.bottom, g.list_top,
                                             store::spacing())
                           .offset;
  return store_if_moved(tab.list_scroll, offset, kScrollChange);
}

// The docked preview panel's size follows its inner edge: beside the list
// it keeps the list 240 px, above or below it 160 px.
bool drag_preview_split(const DragPane& d, float grab) {
  Tab& tab = active_tab(d.pane);
  const float top = split_of(d).list.top;
  const float band = pane_toolbar_height(d.pane.toolbar_reveal, d.pane.rename_bar_height).band;
  using store::PanelSide;
  const PanelSide side = store::panel_side_of_preview_side(tab.preview_side);
  float size = 0.0F;
  // The pointer less the grab is where the panel's inner edge should be, and the size is the
  // distance from there to the panel's outer edge. With the panel on the right of a 1000 px pane,
  // a pointer at 705 and a grab of 5 put the edge at 700 and give 300 px before clamping.
  switch (side) {
    case PanelSide::Left: size = d.x - grab; break;
    case PanelSide::Right: size = d.rect.width - (d.x - grab); break;
    case PanelSide::Top: size = (d.y - grab) - top; break;
    case PanelSide::Bottom: size = (d.rect.height - band) - (d.y - grab); break;
  }
  const bool beside = side == PanelSide::Left || side == PanelSide::Right;
  const float lo = beside ? kMinBesideWidth : kMinBandHeight;
  // The upper bound is raised to the lower one because std::clamp needs them in order. In a pane
  // too small for both, the panel keeps its minimum and the list gives way.
  const float hi = beside ? std::max(lo, d.rect.width - kListKeepsBeside)
                          : std::max(lo, d.rect.height - band - top - kListKeepsBelow);
  return store_if_moved(tab.preview_size, std::clamp(size, lo, hi), kSizeChange);
}

// The info panel's divider: the strip below the panel's picture takes what
// the divider leaves under it, keeping at least a row and 26 px, and the
// picture at least 96 px.
bool drag_info_panel_height(const DragPane& d, float grab) {
  Tab& tab = active_tab(d.pane);
  const PaneViewGeometry g{.pane = Rect{0.0F, 0.0F, d.rect.width, d.rect.height},
                           .header = pane_header_metrics(d.pane.tab_strip_height),
                           .bottom_band = pane_toolbar_height(d.pane.toolbar_reveal, d.pane.rename_bar_height).band,
                           .split = split_of(d)};
  const std::optional<Rect> area = info_panel_area(tab, g);
  if (!area) return false;
  const float lo = ui::item_size(tab) + 26.0F;
  // For an area 600 px high and items of 64 px, the strip may be 90 to 472 px high (64 + 26, and
  // 600 - 32 - 96). If the area is too low for both, the strip's minimum wins over the picture's.
  const float hi = std::max(lo, std::max(0.0F, area->height - 32.0F) - 96.0F);
  // Measured up from 16 px above the area's bottom: an area from 100 to 700 with the divider at
  // 500 gives 684 - 500 = 184 px.
  const float height = (area->y + area->height - 16.0F) - (d.y - grab);
  return store_if_moved(tab.info_strip_height, std::clamp(height, lo, hi), kSizeChange);
}

bool drag_columns_column(const DragPane& d, const capture::ColumnsColumnWidth& drag) {
  Tab& tab = active_tab(d.pane);
  if (drag.column >= tab.column_paths.size()) return false;
  // The width list may be shorter than the column stack: a column without
  // a record is at the default width until the user sets one.
  if (tab.column_widths.size() <= drag.column) tab.column_widths.resize(drag.column + 1);
  // Taken only after the resize above, which may move the records in memory.
  ui::ColumnWidth& record = tab.column_widths[drag.column];
  // The floor keeps the division below from meeting a zero factor.
  const float zoom = std::max(ui::zoom_percent(tab).factor, 0.01F);
  // The pointer's way is divided by the zoom to reach the stored unit: a column of 200 dragged 60
  // px at a factor of 2 becomes 230.
  const float width = std::clamp(drag.width_at_press + (d.x - drag.press_x) / zoom, kMinColumnWidth, kMaxColumnWidth);
  if (!store_if_moved(record.width, width, kSizeChange)) return false;
  // Runs after the new width is stored, since the tab it is given must already hold that width.
  columns_view_update_preview_width(tab, columns_band(d.pane, split_of(d).list).width);
  return true;
}

// The user's preview width: stored even unmoved until the user has set one.
bool drag_columns_preview(const DragPane& d, float grab) {
  Tab& tab = active_tab(d.pane);
  const ListArea list = split_of(d).list;
  const float width = list.width;
  const float zoom = ui::zoom_percent(tab).factor;
  // The preview reaches from its dragged edge to the list's right side. In a list 900 px wide, an
  // edge 600 px from its left gives 300 px, and at a zoom factor of 1 the limit is 680 px.
  const float next =
      std::clamp(width - (d.x - list.left - grab), kMinPreviewWidth, std::max(kMinPreviewWidth, width - kPreviewKeepsColumn * zoom));
  const bool first = !tab.column_preview_user_set;
  tab.column_preview_user_set = true;
  if (!first && std::fabs(tab.column_preview_width - next) < kSizeChange) return false;
  tab.column_preview_width = next;
  // Both fields get the same value, so the width in use and the one the user chose agree after a
  // drag.
  tab.column_preview_user_width = next;
  return true;
}

// A zoomed picture or page follows the pointer from where it was pressed,
// never further than its overhang of the card on either axis.
bool drag_preview_pan(const PreviewLookup& previews, const DragPane& d, const capture::PreviewPan& pan,
                      float pointer_x, float pointer_y) {
  Tab& tab = active_tab(d.pane);
  const std::optional<std::string> path = ui::current_preview_path(tab);
  if (!path) return false;
  const PaneViewGeometry g{.pane = Rect{0.0F, 0.0F, d.rect.width, d.rect.height},
                           .header = pane_header_metrics(d.pane.tab_strip_height),
                           .bottom_band = pane_toolbar_height(d.pane.toolbar_reveal, d.pane.rename_bar_height).band,
                           .split = split_of(d)};
  const std::optional<Rect> card = info_panel_rect(tab, g);
  const std::optional<CardPicture> picture = card_picture(previews, tab, *path);
  if (!card || !picture) return false;
  const FittedImage fitted = fit_rotated_image(*card, picture->width, picture->height, tab.zoom,
                                               quarter_turns_angle(tab.preview_rotation));
  // Adds the whole way since the press to the pan at the press. The pointer here is the window's,
  // not the pane-local one, so the press position must be in window coordinates too.
  const Pan next = clamp_pan(fitted, pan.pan_x + pointer_x - pan.press_x, pan.pan_y + pointer_y - pan.press_y);
  // Both axes are stored before the results are joined; calling them inside the || would skip the
  // vertical one whenever the horizontal one moved.
  const bool moved_x = store_if_moved(tab.preview_pan_x, next.x, kScrollChange);
  const bool moved_y = store_if_moved(tab.preview_pan_y, next.y, kScrollChange);
  return moved_x || moved_y;
}

}  // namespace

// The result refers to the pane in place, so use it before panes are added or removed. The
// rectangle is in the coordinates of `content`, and the pointer is made relative to it: 530 in a
// pane that starts at 400 becomes 130.
std::optional<DragPane> drag_pane(UiState& ui, const Rect& content, std::uint32_t pane_id) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return std::nullopt;
  const std::optional<Rect> at = pane_rect_of(layout_panes(ui, content), pane_id);
  if (!at) return std::nullopt;
  return DragPane{*pane, *at, static_cast<float>(ui.pointer_x) - at->x, static_cast<float>(ui.pointer_y) - at->y};
}

// Compares with the stored value, so slow drags still arrive: with a threshold of 0.5, a first
// step of 0.3 is skipped and the second, now 0.6 away, is stored.
bool store_if_moved(float& value, float next, float threshold) {
  if (std::fabs(value - next) < threshold) return false;
  value = next;
  return true;
}

std::optional<bool> drag_value(UiState& ui, const Rect& content) {
  const DragCapture& c = ui.pointer.capture;
  // A pane that is gone gives false rather than none: the capture is still one of these, there is
  // just nothing to change.
  const auto in_pane = [&](std::uint32_t id, auto&& drag) -> bool {
    const std::optional<DragPane> d = drag_pane(ui, content, id);
    return d && drag(*d);
  };
  if (const auto* bar = std::get_if<capture::ViewScrollbar>(&c)) {
    return in_pane(bar->pane_id, [&](const DragPane& d) { return drag_view_scrollbar(d, *bar); });
  }
  if (const auto* split = std::get_if<capture::PreviewSplitSize>(&c)) {
    return in_pane(split->pane_id, [&](const DragPane& d) { return drag_preview_split(d, split->grab); });
  }
  if (const auto* info = std::get_if<capture::InfoPanelHeight>(&c)) {
    return in_pane(info->pane_id, [&](const DragPane& d) { return drag_info_panel_height(d, info->grab); });
  }
  if (const auto* column = std::get_if<capture::ColumnsColumnWidth>(&c)) {
    return in_pane(column->pane_id, [&](const DragPane& d) { return drag_columns_column(d, *column); });
  }
  if (const auto* preview = std::get_if<capture::ColumnsPreviewWidth>(&c)) {
    return in_pane(preview->pane_id, [&](const DragPane& d) { return drag_columns_preview(d, preview->grab); });
  }
  if (const auto* pan = std::get_if<capture::PreviewPan>(&c)) {
    return in_pane(pan->pane_id, [&](const DragPane& d) {
      return drag_preview_pan(WindowPreviewLookup(ui.preview), d, *pan, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
    });
  }
  return drag_gallery_value(ui, content);
}

}  // namespace quorin::ui
