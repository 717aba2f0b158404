/*
 * Carries out one file-view key command against the window. A tag command just opens its menu; any
 * other goes to run_file_command with hooks built here, which hand it the measured geometry, the
 * load starters and callbacks for work that needs the window. The outcome that comes back decides
 * whether the input method is synced and the window drawn again.
 */
#include "ui/window/input/file_view_key_action.h"

#include <fmt/format.h>

#include <string>
#include <thread>

#include "base/log.h"
#include "platform/desktop/terminal_launch.h"
#include "ui/window/input/action_table.h"
#include "ui/window/context_menu/context_menu_input.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/vim/file_view_commands.h"
#include "ui/window/vim/sidebar_keyboard.h"

namespace quorin::ui {

namespace {

// The terminal starts off the UI thread; a failure leaves a line in the log.
void open_terminal_detached(const std::string& folder) {
  // The detached thread can outlive this call, so it captures its own copy of the folder string.
  std::thread([folder] {
    if (auto opened = platform::open_in_terminal(folder); !opened) {
      base::log_warn(fmt::format("terminal: {}", opened.error()));
    }
  }).detach();
}

}  // namespace

void file_view_key_action(const WindowContext& w, store::FileCommand command) {
  if (command.command == store::file_cmd::Tags) {
    open_tag_menu_at_cursor(w);
    return;
  }
  // The lambdas hold w by reference, so these hooks are good only while this call runs.
  const FileCommandHooks hooks{
      .geometry = cursor_move_geometry(w),
      .list_height = window_focused_list_height(w),
      .panes = window_pane_layout(w).rects,
      .starters = window_load_starters(w.ui),
      .run_action = [&](store::Action action) { run_action(w, action); },
      .open_terminal = open_terminal_detached,
      .focus_sidebar =
          [&w] {
            const auto [width, height] = logical_window_size(w);
            const bool taken =
                focus_sidebar_keyboard(w.ui, w.tabs, static_cast<float>(width), static_cast<float>(height));
            if (taken) sync_ime_area(w);
            return taken;
          },
  };
  const FileCommandOutcome outcome = run_file_command(w.ui, w.tabs, command, hooks);
  // A done outcome ends here: no input-method sync and no repaint from this function.
  if (outcome.done) return;
  if (command.command == store::file_cmd::NewFile || command.command == store::file_cmd::NewFolder) {
    sync_ime_area(w);
  }
  w.host.repaint();
}

}  // namespace quorin::ui
