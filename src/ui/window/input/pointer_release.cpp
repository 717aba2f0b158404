/*
 * Carries out at release what a press left in the pointer state: a drag capture and up to three
 * pending opens. drag_finish moves all four out of that state first, drops the opens when a file
 * drag or rubber band started, finishes the capture by its type, then runs the opens that remain
 * and updates the hover. The helpers find the pane again by the id kept at the press, since it may
 * have closed meanwhile, and their results join into one redraw flag.
 */
#include "ui/window/input/pointer_release.h"

#include <optional>
#include <utility>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "store/settings/settings_signals.h"
#include "ui/window/actions/selection_edits.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/details/column_move_drag.h"
#include "ui/views/gallery/side_chooser_drag.h"
#include "ui/window/input/columns_rows_press.h"
#include "ui/window/input/tab_move_finish.h"
#include "ui/chrome/window_panes/pane_view_changes.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// Decides whether the pending opens are dropped. Tab and column moves have a started flag too, but
// it only matters where those captures are finished.
bool gesture_started(const DragCapture& c) {
  if (const auto* drag = std::get_if<capture::FileDrag>(&c)) return drag->started;
  if (const auto* band = std::get_if<capture::RubberBand>(&c)) return band->started;
  return false;
}

// The index dates from the press, so it is checked against the tabs there are now: index 3 in a
// pane left with three tabs does nothing. A click on the tab already active needs no redraw.
bool finish_tab_click(UiState& ui, const capture::TabMove& move) {
  Pane* pane = find_pane_cached(ui, move.pane_id);
  if (pane == nullptr || move.tab_index >= pane->tabs.size() || move.tab_index == pane->active) return false;
  pane->active = move.tab_index;
  pane->reveal_tab = pane->active;
  return true;
}

// A header that moved keeps the order its drag reached; one that did not
// was clicked and sorts by its column.
bool finish_column_move(UiState& ui, const PaneArea& area, const capture::ColumnMove& move) {
  Pane* pane = find_pane_cached(ui, move.pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  if (move.started) {
    // The panes are laid out afresh, and the pointer's window x is made relative to the pane:
    // pointer at 500, pane starting at 320, gives 180. A pane without a rectangle skips the
    // settling but is still redrawn.
    if (const std::optional<Rect> at = pane_rect_of(layout_panes(ui, area.content), move.pane_id)) {
      settle_column_move(*pane, move.kind, static_cast<float>(ui.pointer_x) - at->x, at->width, at->height);
    }
    return true;
  }
  set_sort_key_animated(*pane, sort_key_of_column(move.kind));
  return true;
}

// A plain click on empty space clears the selection and its anchor.
bool finish_rubber_band(UiState& ui, const ui::TabContext& ctx, const capture::RubberBand& band) {
  // Cleared ahead of the returns below, so no outcome of the press leaves the base selection
  // behind for a later band.
  ui.pointer.companions.band_base_selection.clear();
  if (band.started) return true;
  if (band.additive || band.on_row) return false;
  Pane* pane = find_pane_cached(ui, band.pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  Tab& tab = active_tab(*pane);
  // Read before the clearing, so that losing an anchor counts as a change even when nothing was
  // selected.
  const bool had_anchor = tab.range_anchor.has_value();
  return clear_selection(tab, ctx) || had_anchor;
}

bool finish_chooser_press(UiState& ui, const capture::GallerySideChooser& press) {
  Pane* pane = find_pane_cached(ui, press.pane_id);
  return pane != nullptr && !pane->tabs.empty() && finish_side_chooser(active_tab(*pane), press);
}

bool run_pending_single_click_open(UiState& ui, const ui::TabContext& ctx, std::optional<PendingSingleClickOpen> open) {
  if (!open) return false;
  // Noted before the pane is looked up. plain_row_press compares its own time with this one: with
  // an interval of 400 ms, a press 250 ms later arms no second single-click open.
  ui.pointer.last_single_click_open = ui.pointer.timing.now();
  Pane* pane = find_pane_cached(ui, open->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return true;
  enter_folder(active_tab(*pane), ctx, open->path);
  after_pane_navigated(window_panes(ui), open->pane_id, open->path, ctx);
  return true;
}

// The load generation kept at the press must still be the tab's: an open armed at generation 7 is
// dropped once the tab is at 8, because its path came from the earlier listing.
bool run_pending_open(UiState& ui, const ui::TabContext& ctx, const ReleaseServices& services,
                      std::optional<PendingOpen> open) {
  if (!open) return false;
  Pane* pane = find_pane_cached(ui, open->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  Tab& tab = active_tab(*pane);
  // A tab that listed something else since the press opens nothing.
  if (tab.load_generation != open->load_generation) return false;
  switch (open->kind) {
    case PendingOpen::Kind::Navigate:
      enter_folder(tab, ctx, open->path);
      after_pane_navigated(window_panes(ui), open->pane_id, open->path, ctx);
      return true;
    case PendingOpen::Kind::EnterArchive:
      return browse_archive_in_pane(window_panes(ui), open->pane_id, open->path, ctx);
    case PendingOpen::Kind::OpenDefault:
      // Only an absolute path goes to the system, so that no name can be
      // taken for an option of the opener.
      if (!open->path.starts_with('/')) return false;
      // Without an opener this step is skipped, and the release still asks for a redraw.
      if (services.open_with_default_app) services.open_with_default_app(open->path);
      return true;
  }
  return false;
}

}  // namespace

bool drag_finish(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, const ReleaseServices& services) {
  PointerState& p = ui.pointer;
  // Exchanging empties each slot before any work starts, so the steps below find nothing armed and
  // a further release cannot repeat an open.
  std::optional<PendingColumnOpen> column_open = std::exchange(p.pending_column_open, std::nullopt);
  std::optional<PendingSingleClickOpen> single_open = std::exchange(p.pending_single_click_open, std::nullopt);
  std::optional<PendingOpen> open = std::exchange(p.pending_open, std::nullopt);
  const DragCapture taken = std::exchange(p.capture, DragCapture{});
  if (gesture_started(taken)) {
    column_open.reset();
    single_open.reset();
    open.reset();
    // press_on_blank_area records its press before it starts a band. Dropping the record keeps a
    // press that became a drag from serving as the first half of a blank-area double click.
    p.blank_press_record = BlankPressRecord{};
  }

  bool changed = false;
  if (const auto* move = std::get_if<capture::TabMove>(&taken)) {
    changed = move->started ? finish_tab_move(ui, ctx, area, *move) : finish_tab_click(ui, *move);
  } else if (const auto* column = std::get_if<capture::ColumnMove>(&taken)) {
    changed = finish_column_move(ui, area, *column);
  } else if (std::holds_alternative<capture::ActivityWidth>(taken) ||
             std::holds_alternative<capture::PickerListWidth>(taken)) {
    // The width was written while dragging; it is saved once, now.
    store::mark_settings_changed();
    changed = true;
  } else if (const auto* band = std::get_if<capture::RubberBand>(&taken)) {
    changed = finish_rubber_band(ui, ctx, *band);
  } else if (const auto* item = std::get_if<capture::QuickBarItemDrag>(&taken)) {
    changed = finish_quick_bar_item_drag(ui, *item, services.quick_bar);
  } else if (const auto* chooser = std::get_if<capture::GallerySideChooser>(&taken)) {
    changed = finish_chooser_press(ui, *chooser);
  } else if (const auto* drag = std::get_if<capture::FileDrag>(&taken)) {
    changed = finish_file_drag(ui, ctx, *drag, area, services.start_drop_paste, services.keep_drop_refresh);
  } else {
    // The remaining captures have nothing to commit here; whether one was held decides the redraw.
    changed = capture_active(taken);
  }
  // The compound assignment does not short-circuit, so each pending open runs even when changed is
  // already true.
  changed |= run_pending_column_open(ui, std::move(column_open));
  changed |= run_pending_single_click_open(ui, ctx, std::move(single_open));
  changed |= run_pending_open(ui, ctx, services, std::move(open));
  // Comes last because the steps above may have changed what lies under the pointer.
  if (services.update_hover) changed |= services.update_hover();
  return changed;
}

}  // namespace quorin::ui
