/*
 * Drives the focused tab through benchmark scenarios, one short step per call. No progress is
 * stored here: each step reads the tab's location, entries, loading flag or terminal to find out
 * how far the scenario has come, does what comes next and returns. Calling a step again before a
 * listing has arrived is therefore expected.
 */
#include "ui/window/input/scenario_moves.h"

#include <algorithm>

#include "ui/views/file_view/list_layout.h"
#include "fs/tabs/column_view.h"
#include "ui/views/file_view/gallery_position.h"
#include "fs/tabs/navigation.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/terminal/terminal_run.h"
#include "ui/chrome/window_panes/pane_view_changes.h"
#include "ui/views/details/details_view.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/input/action_table.h"
#include "ui/window/actions/window_terminal.h"

namespace quorin::ui {
void step_file_in_columns(const WindowContext& w, const std::string& file) {
  // For "/data/logs/a.txt" this gives "/data/logs".
  const std::string folder = file.substr(0, file.rfind('/'));
  Pane& pane = focused_pane(w.ui);
  Tab& tab = active_tab(pane);
  if (tab.location != folder) {
    set_view_mode_active_tab(pane, fs::ViewMode::Columns);
    enter_folder(tab, w.tabs, folder);
    return;
  }
  // Once the file is the current item its preview column shows it; text
  // previews have no cache of decoded lines to scroll through yet.
  if (current_item_path(tab) == file) return;
  // The folder's entries may not have arrived yet; the step then does nothing and a later one
  // looks again.
  const bool listed = std::ranges::any_of(tab.entries, [&](const fs::DirEntry& e) { return e.path == file; });
  if (listed) (void)open_in_column(tab, 0, file, false);
}

void step_scroll_through(const WindowContext& w, const std::string& folder, double fraction, const std::string& away) {
  Tab& tab = focused_active_tab(w.ui);
  if (fraction < 1.0) {
    if (tab.location != folder) {
      enter_folder(tab, w.tabs, folder);
    } else {
      // The offset comes from the fraction alone, not from the last step: 2000 of content at 0.25
      // scrolls to 500.
      tab.list_scroll = static_cast<float>(details_list_layout(tab).content_height() * fraction);
    }
  } else if (tab.location == folder) {
    enter_folder(tab, w.tabs, away);
  }
}

void step_enter_and_leave(const WindowContext& w, const std::string& folder, const std::string& away) {
  Tab& tab = focused_active_tab(w.ui);
  // A navigation still loading is left to finish, so each visit gets its listing before the tab
  // turns back.
  if (tab.loading) return;
  enter_folder(tab, w.tabs, tab.location == folder ? away : folder);
}

void step_cursor_down(const WindowContext& w, const std::string& folder) {
  Tab& tab = focused_active_tab(w.ui);
  if (tab.location != folder) {
    enter_folder(tab, w.tabs, folder);
    return;
  }
  if (tab.entries.empty()) return;
  run_action(w, store::Action::MoveFocusDown);
}

void step_terminal_flood(const WindowContext& w, const std::string& folder) {
  Tab& tab = focused_active_tab(w.ui);
  if (!tab.terminal) {
    open_terminal_tab(w, folder, "");
    return;
  }
  TerminalSession& s = *tab.terminal;
  // Types the command only into a nearly untouched terminal. Once output has moved the cursor to
  // row 2 or dropped lines, later steps leave the session alone.
  if (s.state == SessionState::Running && s.grid.lines_dropped == 0 && s.grid.cursor_row < 2) {
    pty_write(s, "exec yes\n");
  }
}

}  // namespace quorin::ui
