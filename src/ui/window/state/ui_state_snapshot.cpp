/*
 * Reads a live window's state into the records that saved layouts and the session keep; both take
 * the pane tree and focus through snapshot_window.
 */
#include "ui/window/state/ui_state_snapshot.h"

#include "store/layouts/shared_layouts.h"
#include "ui/chrome/window_panes/window_snapshot_ui.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_steps.h"

namespace quorin::ui {

store::WindowSnapshot window_snapshot(const UiState& ui) { return snapshot_window(ui.pane_root, ui.focused_pane_id); }

store::SessionWindow session_window(const UiState& ui, const RemoteGroupNamer& name_remote) {
  store::SessionWindow record;
  // Without an active layout, layout_index keeps the value a fresh SessionWindow gives it.
  if (ui.active_layout) record.layout_index = store::layout_index_of(*ui.active_layout);
  record.sidebar = capture_sidebar_state(*ui.sidebar);
  record.snapshot = snapshot_window(ui.pane_root, ui.focused_pane_id, name_remote);
  return record;
}

}  // namespace quorin::ui
