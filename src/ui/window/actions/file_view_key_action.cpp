/*
 * Runs a file-view command by gathering what the window knows, such as cursor geometry, list
 * height, pane rectangles and load starters, into hooks for run_file_command. The outcome then
 * decides whether this code still has to request a redraw. The tag menu is opened directly and
 * never reaches the hooks.
 */
#include "app/actions/file_view_key_action.h"

#include <fmt/format.h>

#include <string>
#include <thread>

#include "app/actions/pane_geometry.h"
#include "app/actions/run_action.h"
#include "app/events/text_input.h"
#include "app/actions/context_menu_input.h"
#include "app/actions/context_menu_target.h"
#include "base/log.h"
#include "platform/desktop/terminal_launch.h"
#include "ui/window/frame/tab_loads.h"
#include "ui/window/vim/file_view_commands.h"

namespace quorin::app {

namespace {

// The terminal starts off the UI thread; a failure leaves a line in the log.
void open_terminal_detached(const std::string& folder) {
  // The thread owns a copy of the folder and is detached, so nothing waits for the terminal.
  std::thread([folder] {
    if (auto opened = platform::open_in_terminal(folder); !opened) {
      base::log_warn(fmt::format("terminal: {}", opened.error()));
    }
  }).detach();
}

}  // namespace

void file_view_key_action(App& app, AppWindow& window, store::FileCommand command) {
  if (command.command == store::file_cmd::Tags) {
    open_tag_menu_at_cursor(app, window);
    return;
  }
  const auto [lw, lh] = logical_window_size(window);
  const auto w = static_cast<float>(lw);
  const auto h = static_cast<float>(lh);
  // The run_action hook holds `app` and `window` by reference, so the hooks must not be kept
  // beyond this call.
  const ui::FileCommandHooks hooks{
      .geometry = cursor_move_geometry(window),
      .list_height = focused_list_height(window.ui, w, h),
      .panes = layout_at_size(window.ui, w, h).rects,
      .starters = ui::window_load_starters(window.ui),
      .run_action = [&](store::Action action) { run_action(app, window, action); },
      .open_terminal = open_terminal_detached,
      .focus_sidebar = {},
  };
  const ui::FileCommandOutcome outcome = ui::run_file_command(window.ui, app.tab_context, command, hooks);
  // An outcome marked done skips both the text input update and the redraw below.
  if (outcome.done) return;
  if (command.command == store::file_cmd::NewFile || command.command == store::file_cmd::NewFolder) {
    sync_ime_area(app, window);
  }
  window.window->request_redraw();
}

}  // namespace quorin::app
