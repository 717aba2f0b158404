/*
 * Swaps the panes of a window for those of a snapshot and ends what still referred to the old
 * ones. The new tree, its id counter and its focus are put in place together, then pointer work,
 * hover marks and overlays are cleared, and last the folder sizes are requested for the new panes.
 * Tab activation by pane id also lives here.
 */
#include "ui/window/saved_layouts/window_scene.h"

#include <utility>
#include <vector>

#include "ui/chrome/window_panes/window_snapshot_ui.h"
#include "ui/chrome/tabs/activate_tab.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/drag/drag_in.h"
#include "ui/window/hover/clear_hover.h"
#include "ui/window/state/ui_state_from_snapshot.h"

namespace quorin::ui {

namespace {

// Presses and drags under way belong to panes that are gone.
void drop_pointer_work(PointerState& pointer) {
  pointer.capture = DragCapture{};
  pointer.companions = DragCompanions{};
  pointer.pending_open.reset();
  pointer.pending_single_click_open.reset();
  pointer.pending_column_open.reset();
  pointer.delayed_press_request.reset();
  pointer.delayed_folder_press.reset();
  pointer.row_click_records.clear();
}

void close_scene_overlays(UiState& ui) {
  close_context_menu(ui.context_menu);
  cancel_pending_drop(ui, kSceneReplacedDropReason);
  close_confirm_dialog(ui.confirm_dialog);
  // The steps go along with the dialog, so none of them is left for a later confirmation to run on
  // the new scene.
  ui.confirm_steps.clear();
  if (ui.bookmark_form.open) close_bookmark_form(ui.bookmark_form);
  if (ui.bookmarks_popup.open) close_bookmarks_popup(ui.bookmarks_popup);
}

}  // namespace

void replace_window_scene(UiState& ui, const TabContext& ctx, const store::WindowSnapshot& snapshot) {
  // Built in full before the old tree is let go, numbering from the window's current counter.
  SnapshotPanes panes = panes_from_snapshot(ctx, snapshot, ui.pane_area_width, system_shells(), ui.next_pane_id);
  ui.pane_root = std::move(panes.root);
  ui.next_pane_id = panes.next_pane_id;
  ui.focused_pane_id = panes.focused_pane_id;
  // Replaced as a whole, so follows still pending for the old panes are dropped.
  ui.pending_remote_follows = std::move(panes.remote_follows);

  drop_pointer_work(ui.pointer);
  take_drag_label(ui);
  clear_hover(ui);
  close_scene_overlays(ui);

  std::vector<std::uint32_t> ids;
  // The ids are collected from the new tree, so this has to come after pane_root is replaced.
  collect_pane_ids(ui.pane_root, ids);
  for (const std::uint32_t id : ids) request_pane_folder_sizes(window_panes(ui), id, ctx);
}

bool activate_pane_tab(UiState& ui, std::uint32_t pane_id, std::size_t index) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || index >= pane->tabs.size()) return false;
  // The hover marks are cleared even if activate_tab then reports no change.
  pane->hovered_tab.reset();
  pane->close_hovered = false;
  return activate_tab(window_panes(ui), pane_id, index);
}

}  // namespace quorin::ui
