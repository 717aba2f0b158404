/*
 * Turns a press on the columns view into a pointer capture for a drag, or into a column fit when
 * it lands on the grip. The targets are tested in a fixed order, scrollbars, grip, column edge,
 * preview divider, and the first hit ends the search. A hit returns true, while an empty result
 * tells the caller that none of them was pressed. Scrollbar presses also store the new scroll at
 * once.
 */
#include "ui/views/columns/columns_view_press.h"

#include "fs/tabs/column_view.h"
#include "store/settings/look_settings.h"
#include "ui/views/columns/columns_grip_fit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/column_widths.h"

namespace quorin::ui {

namespace {

// Where along the bar the drag holds the thumb: the pointer's offset into
// it, or its middle when pressed beside it (the view then jumps there).
float grab_offset(float pointer, float thumb_start, float thumb_length) {
  // With a thumb from 100 to 300, a press at 150 holds it 50 in; a press at 400 holds it at its
  // middle, 100.
  const bool on_thumb = pointer >= thumb_start && pointer <= thumb_start + thumb_length;
  return on_thumb ? pointer - thumb_start : thumb_length / 2.0F;
}

bool press_on_hscrollbar(DragCapture& pointer_capture, Pane& pane, const ColumnsBand& band, float x, float y) {
  Tab& tab = active_tab(pane);
  if (!columns_view_hscrollbar_hit(tab, x, y, band)) return false;
  // The hit test has just found this bar with the same tab and band, so the optional holds a
  // value.
  const ScrollbarGeometry bar = *columns_view_hscrollbar(tab, band);
  const float grab = grab_offset(x, bar.thumb.x, bar.thumb.width);
  pointer_capture = capture::ViewScrollbar{.variant = 2, .column = 0, .pane_id = pane.id, .grab = grab};
  // On the thumb, x - grab is the thumb's present start, so the view stays where it is until the
  // pointer moves.
  tab.columns_scroll_x = columns_view_hscroll_from_drag(tab, band, x - grab);
  return true;
}

bool press_on_vscrollbar(DragCapture& pointer_capture, Pane& pane, const ColumnsBand& band, float x, float y) {
  Tab& tab = active_tab(pane);
  const std::optional<std::size_t> column = columns_view_vscrollbar_at(tab, x, y, band);
  if (!column) return false;
  const ScrollbarGeometry bar = *columns_view_vscrollbar(tab, *column, band);
  const float grab = grab_offset(y, bar.thumb.y, bar.thumb.height);
  pointer_capture = capture::ViewScrollbar{.variant = 1, .column = *column, .pane_id = pane.id, .grab = grab};
  const float scroll = columns_view_vscroll_from_drag(tab, *column, band, y - grab);
  // The column may have no stored scroll yet, so the list is grown before the write.
  if (tab.column_scrolls.size() <= *column) tab.column_scrolls.resize(*column + 1, 0.0F);
  tab.column_scrolls[*column] = scroll;
  return true;
}

void start_column_resize(DragCapture& pointer_capture, Pane& pane, std::size_t column, float pane_x) {
  Tab& tab = active_tab(pane);
  // A resize by hand ends the fit, so a later grip press cannot bring back the width from before
  // it.
  if (tab.column_fit_undo && tab.column_fit_undo->column == column) tab.column_fit_undo.reset();
  const float width = column < tab.column_widths.size() ? tab.column_widths[column].width : ui::kNewColumnWidth;
  // The width kept here is the stored one, without zoom, while press_x is in pane coordinates.
  pointer_capture =
      capture::ColumnsColumnWidth{.column = column, .pane_id = pane.id, .press_x = pane_x, .width_at_press = width};
}

}  // namespace

ColumnsBand columns_band(const Pane& pane, const ListArea& list) {
  const float top = pane_header_height(pane_header_metrics(pane.tab_strip_height), false) + 4.0F * store::spacing();
  return ColumnsBand{.width = list.width, .height = list.height, .bottom = list.bottom, .top = top};
}

std::optional<bool> press_on_columns_view(DragCapture& pointer_capture, Pane& pane, const ui::TabContext& ctx,
                                          const PaneLocalPress& press, const ListArea& list) {
  Tab& tab = active_tab(pane);
  const ColumnsBand band = columns_band(pane, list);
  // The geometry counts x from the list's left edge, so the pane's x is shifted; y is used as it
  // is.
  const float x = press.x - list.left;
  const float y = press.y;
  if (press_on_hscrollbar(pointer_capture, pane, band, x, y)) return true;
  if (press_on_vscrollbar(pointer_capture, pane, band, x, y)) return true;
  // The grip lies over the column's edge, so it must be tested first, or the edge would take
  // presses on its middle.
  if (columns_view_grip_hit(tab, x, y, band)) {
    if (fit_or_restore_column(tab, *tab.columns_active_edge, item_name_measure(tab, ctx))) {
      // A new column width changes the room left for the preview, so its width is worked out
      // again.
      columns_view_update_preview_width(tab, band.width);
    }
    // The press is used up even when the fit had nothing to measure, so it does not start a
    // resize.
    return true;
  }
  if (const std::optional<std::size_t> edge = columns_view_edge_at(tab, x, y, band)) {
    start_column_resize(pointer_capture, pane, *edge, press.x);
    return true;
  }
  if (columns_view_preview_divider_hit(tab, x, y, band)) {
    // grab is the pointer's offset from the divider, between -4 and 4, so that the drag can keep
    // it.
    pointer_capture =
        capture::ColumnsPreviewWidth{.pane_id = pane.id, .grab = x - *columns_view_preview_x(tab, band.width)};
    return true;
  }
  return std::nullopt;
}

}  // namespace quorin::ui
