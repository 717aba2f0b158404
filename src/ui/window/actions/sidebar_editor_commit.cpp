/*
 * Hands the open sidebar input's commit a callback for the window's snapshot and the active
 * layout.
 */
#include "ui/window/actions/sidebar_editor_commit.h"

#include "ui/chrome/window_panes/window_snapshot_ui.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

bool commit_sidebar_editor(UiState& ui, text::FontContext& fonts) {
  // The pane tree is captured when the commit calls `snapshot`, not here.
  const LayoutRenameWindow window{.snapshot = [&ui] { return snapshot_window(ui.pane_root, ui.focused_pane_id); },
                                  .active_layout = ui.active_layout};
  return commit_sidebar_input(*ui.sidebar, window, fonts);
}

}  // namespace quorin::ui
