/*
 * Finds the part of a pane's view that a press falls on and starts the drag or action that belongs
 * to it. press_on_view_body asks the handlers in a fixed order: the first that returns a value
 * takes the press, and none from all of them leaves it to the caller, as for the rows. Handlers
 * that start a drag write the pointer capture with the pane's id and, for most, a grab offset from
 * which later moves compute the new value. The columns view has a chain of its own; the other
 * views share the rest.
 */
#include "ui/window/input/view_body_press.h"

#include "store/settings/look_settings.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/scrollbar_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/views/details/fit_detail_column.h"
#include "ui/views/gallery/gallery_press.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/window/geometry/preview_split_grab.h"
#include "ui/window/state/double_click.h"
#include "ui/window/input/pane_preview_window_press.h"

namespace quorin::ui {

namespace {

// Must split the pane as the drags do later, or a grab would be measured from a different edge
// than the one being dragged.
PanelSplit body_split(const Pane& pane, const ViewPress& press) {
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  return split_preview_panel(active_tab(pane), pane_header_metrics(pane.tab_strip_height), press.pane_width,
                             press.pane_height, footer.band);
}

// The list's scrollbar, pane-local; only the details list has its content
// height here.
std::optional<VerticalScrollbar> list_scrollbar_of(const Pane& pane, const ListArea& list, const ViewPress& press) {
  const Tab& tab = active_tab(pane);
  if (tab.view_mode != fs::ViewMode::Details) return std::nullopt;
  const DetailsListGeometry g = details_list_geometry(pane, press.pane_width, press.pane_height);
  return scrollbar_thumb(tab.list_scroll, details_list_layout(tab).content_height(), list.left + list.width,
                         list.height, list.bottom, g.list_top, store::spacing());
}

std::optional<bool> press_on_list_scrollbar(UiState& ui, Pane& pane, const ListArea& list, const ViewPress& press) {
  const std::optional<VerticalScrollbar> bar = list_scrollbar_of(pane, list, press);
  if (!bar) return std::nullopt;
  const float x = press.local_x;
  const float y = press.local_y;
  // The whole track counts, with its borders, not just the thumb.
  if (x < bar->track_x || x > bar->track_x + bar->track_width || y < bar->track_y ||
      y > bar->track_y + bar->track_height) {
    return std::nullopt;
  }
  const bool on_thumb = y >= bar->thumb_y && y <= bar->thumb_y + bar->thumb_height;
  // Off the thumb the view jumps so that the thumb's centre comes under the
  // pointer, and the drag goes on holding it there.
  const float grab = on_thumb ? y - bar->thumb_y : bar->thumb_height / 2.0F;
  ui.pointer.capture = capture::ViewScrollbar{.variant = 0, .column = 0, .pane_id = pane.id, .grab = grab};
  if (!on_thumb) {
    Tab& tab = active_tab(pane);
    const DetailsListGeometry g = details_list_geometry(pane, press.pane_width, press.pane_height);
    // The same computation as in drag_view_scrollbar with the same grab, so the first move after
    // the jump does not shift the view again.
    tab.list_scroll = scrollbar_drag_offset(y - grab, details_list_layout(tab).content_height(), list.left + list.width,
                                            list.height, list.bottom, g.list_top, store::spacing())
                          .offset;
  }
  return true;
}

// The gallery's stage choosers, details panel, strip and thumbnails.
std::optional<bool> press_on_gallery_controls(UiState& ui, Pane& pane, const ViewPress& press) {
  const WindowPreviewLookup previews(ui.preview);
  const GalleryPressWindow window{.capture = ui.pointer.capture,
                                  .labels = ui.shared_labels,
                                  .previews = previews,
                                  .batch = batch_rename_on(ui.batch_rename, pane)};
  return press_gallery_controls(window, pane, {press.local_x, press.local_y, press.pane_width, press.pane_height},
                                [&] { ui.pointer.row_click_records.erase(pane.id); });
}

// The divider above the info panel at the bottom of the tab's panel: the
// bottom of the panel's preview content, and the panel's x range; none
// where the view shows no such panel.
struct InfoDivider {
  float y = 0.0F;
  float left = 0.0F;
  float width = 0.0F;
};

std::optional<InfoDivider> info_panel_divider(const Pane& pane, const ViewPress& press) {
  const Tab& tab = active_tab(pane);
  // The pane is placed at 0, 0, so the results compare directly with the pane-local press.
  // drag_info_panel_height builds the same geometry for the moves that follow.
  const PaneViewGeometry g{.pane = Rect{0.0F, 0.0F, press.pane_width, press.pane_height},
                           .header = pane_header_metrics(pane.tab_strip_height),
                           .bottom_band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band,
                           .split = body_split(pane, press)};
  const std::optional<Rect> area = info_panel_area(tab, g);
  const std::optional<Rect> content = info_panel_rect(tab, g);
  if (!area || !content) return std::nullopt;
  return InfoDivider{.y = content->y + content->height, .left = area->x, .width = area->width};
}

std::optional<bool> press_on_info_divider(UiState& ui, const Pane& pane, const ViewPress& press) {
  const std::optional<InfoDivider> divider = info_panel_divider(pane, press);
  if (!divider) return std::nullopt;
  // The x is made relative to the panel, the y stays pane-local, as the drag expects when it takes
  // the grab off again. The flag tells whether the strip is shown at all.
  const auto grab = info_divider_grab(!active_tab(pane).info_strip_hidden, divider->width, divider->y,
                                      press.local_x - divider->left, press.local_y);
  if (!grab) return std::nullopt;
  ui.pointer.capture = capture::InfoPanelHeight{.pane_id = pane.id, .grab = *grab};
  return true;
}

// The preview panel's controls; none when they leave the press alone.
std::optional<bool> press_on_preview_panel(UiState& ui, Pane& pane, const ViewPress& press,
                                           PreviewFrameMemory* memory) {
  // Without the frame memory the panel's controls cannot be tested, so the press goes on.
  if (memory == nullptr) return std::nullopt;
  // The preview code works in window coordinates. The pane's origin is the press less its local
  // position: 530 with a local 130 means the pane starts at 400.
  const Rect pane_rect{press.x - press.local_x, press.y - press.local_y, press.pane_width, press.pane_height};
  switch (press_pane_preview(ui, *memory, pane, pane_rect, press.x, press.y)) {
    case PreviewPress::NotHandled: return std::nullopt;
    case PreviewPress::Repaint: return true;
    case PreviewPress::Unchanged: return false;
  }
  return std::nullopt;
}

std::optional<bool> press_on_columns_controls(UiState& ui, Pane& pane, const ui::TabContext& ctx,
                                              const ViewPress& press, const ListArea& list,
                                              PreviewFrameMemory* memory) {
  const PaneLocalPress local{press.local_x, press.local_y, press.pane_width, press.pane_height};
  // The columns' own controls come first, and the divider is asked before the panel whose lower
  // edge it lies on.
  if (const auto taken = press_on_columns_view(ui.pointer.capture, pane, ctx, local, list)) return taken;
  if (const auto taken = press_on_info_divider(ui, pane, press)) return taken;
  return press_on_preview_panel(ui, pane, press, memory);
}

std::optional<bool> press_on_details_header(UiState& ui, Pane& pane, const ui::TabContext& ctx,
                                            const ViewPress& press, const ListArea& list) {
  const DetailsListGeometry g = details_list_geometry(pane, press.pane_width, press.pane_height);
  // The header's top line belongs to it, the line just below its last one to the rows.
  if (press.local_y < g.header_top || press.local_y >= g.header_top + g.header_height) return std::nullopt;
  const float x = press.local_x;
  PointerState& p = ui.pointer;
  // Edges are tested before cells: they lie on the borders between cells, so the cell test would
  // turn a resize into a column move.
  const std::uint8_t edge = detail_header_edge_at(g.columns, x);
  if (edge != kNoColumn) {
    // The key is made of the pane and the edge, so two quick clicks on different edges do not
    // count as a double click. A real one fits the column and starts no drag.
    if (same_target_double_click(p.timing, press.previous_target, column_edge_target_key(pane.id, edge),
                                 p.target_press_record)) {
      fit_detail_column(pane, ctx, ui.shared_labels, edge, list.width);
      return true;
    }
    capture::ColumnResize resize{.pane_id = pane.id, .width_at_press = 0, .press_x = x, .widths_at_press = {}, .column = edge};
    // All widths are recorded, not just that of the held column, so the drag can work from the
    // state at the press.
    for (std::size_t k = 0; k < resize.widths_at_press.size(); ++k) {
      resize.widths_at_press[k] = detail_column_width(pane.column_widths, static_cast<ColumnKind>(k));
    }
    // The name column has no entry among the recorded widths, so its width comes from the current
    // layout; its edge value must not be used as an index.
    resize.width_at_press = edge == kNameColumnEdge ? g.columns.name_width : resize.widths_at_press[edge];
    p.capture = resize;
    return true;
  }
  if (const auto column = detail_column_at(g.columns, x)) {
    // The press alone moves nothing: `started` is false while the header cell is merely held.
    p.capture = capture::ColumnMove{
        .press_x = x, .press_y = press.local_y, .pane_id = pane.id, .kind = column->kind, .started = false};
    return true;
  }
  return std::nullopt;  // the name column's cell belongs to the rows
}

}  // namespace

std::optional<bool> press_on_view_body(UiState& ui, Pane& pane, const ui::TabContext& ctx, const ViewPress& press,
                                       PreviewFrameMemory* preview_memory) {
  const Tab& tab = active_tab(pane);
  const PanelSplit split = body_split(pane, press);
  const float x = press.local_x;
  const float y = press.local_y;
  // Returns whatever this chain answers, so the list scrollbar and the split handle below are not
  // asked in the columns view.
  if (tab.view_mode == fs::ViewMode::Columns) {
    return press_on_columns_controls(ui, pane, ctx, press, split.list, preview_memory);
  }
  // Gives none outside the details view, so the other views pass straight through.
  if (const auto taken = press_on_list_scrollbar(ui, pane, split.list, press)) return taken;
  if (tab.view_mode == fs::ViewMode::Gallery) {
    // The stage's own buttons first: a zoomed picture would take them for
    // the start of a pan.
    if (const auto taken = press_on_gallery_controls(ui, pane, press)) return taken;
    // The gallery ends here too; its panel and strip have their own drags instead of the split
    // handle below.
    return press_on_preview_panel(ui, pane, press, preview_memory);
  }

  if (preview_split_handle_hit(tab, split, x, y)) {
    // Relies on a hit meaning that the same tab and split have an edge to grab; keep the two
    // functions in step.
    const PreviewSplitEdge edge = *preview_split_grab(tab, split);
    // The offset runs along the axis the edge moves on: an edge at 700 pressed at 705 gives a grab
    // of 5, which drag_preview_split subtracts.
    ui.pointer.capture = capture::PreviewSplitSize{.pane_id = pane.id, .grab = (edge.vertical ? x : y) - edge.position};
    return true;
  }
  // Asked before the panel's controls, since the divider borders on the preview content and would
  // otherwise lose its presses to it.
  if (const auto taken = press_on_info_divider(ui, pane, press)) return taken;
  if (const auto taken = press_on_preview_panel(ui, pane, press, preview_memory)) return taken;
  // The rest of the panel is no part of the list.
  if (split.panel && touches_point(*split.panel, x, y)) return false;
  if (tab.view_mode == fs::ViewMode::Details) return press_on_details_header(ui, pane, ctx, press, split.list);
  return std::nullopt;
}

}  // namespace quorin::ui
