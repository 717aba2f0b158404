#include "ui/window/state/ui_state_from_snapshot.h"

#include <utility>

#include "fs/locations/location.h"
#include "ui/chrome/window_panes/window_snapshot_ui.h"
#include "ui/views/terminal/terminal_run.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

ShellLister system_shells() {
  return [] { return available_shells(current_shell_environment()); };
}

UiState ui_state_from_snapshot(const ui::TabContext& ctx, const store::WindowSnapshot& snapshot,
                               std::function<void()> wake, float width, const ShellLister& shells) {
  // The placeholder pane on the start page is replaced at once; it only
  // gives the rest of the window state its defaults.
  UiState ui = new_ui_state(ctx, fs::welcome_location(), std::move(wake), width);
  SnapshotPanes panes = panes_from_snapshot(ctx, snapshot, width, shells);
  ui.pane_root = std::move(panes.root);
  ui.next_pane_id = panes.next_pane_id;
  ui.focused_pane_id = panes.focused_pane_id;
  ui.pending_remote_follows = std::move(panes.remote_follows);
  return ui;
}

}  // namespace quorin::ui
