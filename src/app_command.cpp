/*
 * Carries out the window and process commands that were queued during events. drain_pending takes
 * the whole queue and hands each command to carry_out, which picks a branch by the command's type.
 * Branches that end the loop go through end_loop and return true, which stops the draining.
 */
#include "app_command.h"

#include <algorithm>
#include <fmt/format.h>

#include "app.h"
#include "base/exit_log.h"
#include "relaunch.h"
#include "spawn_window.h"
#include "watchdogs.h"

namespace quorin::app {

namespace {

// The loop ends for good: outside benchmark runs a watchdog makes sure the
// process does not hang on its way out.
void end_loop(App& app, platform::EventLoop& loop, std::string_view log_line) {
  // Armed before loop.exit(), so the whole way out counts against its time limit.
  if (!app.options.startup_bench() && !app.options.frames_mode()) arm_exit_watchdog();
  base::exit_log(log_line);
  loop.exit();
}

// True when the command ended the loop.
bool carry_out(App& app, platform::EventLoop& loop, AppCommand& command) {
  return std::visit(
      [&](auto& c) -> bool {
        using C = std::decay_t<decltype(c)>;
        // A type added to AppCommand without its own branch falls to the final else, which
        // compiles only if it has a location.
        if constexpr (std::is_same_v<C, cmd::CloseWindow>) {
          // The last window is not erased here: it stays in the list while the loop ends.
          if (app.windows.size() == 1 && app.windows.front()->window->id() == c.window) {
            end_loop(app, loop, "[1] drain: CloseWindow(最后一个窗口) → event_loop.exit()");
            return true;
          }
          base::exit_log(fmt::format("[1] drain: CloseWindow(还剩 {} 个窗口，不退进程)",
                                     app.windows.empty() ? 0 : app.windows.size() - 1));
          std::erase_if(app.windows, [&](const auto& w) { return w->window->id() == c.window; });
          return false;
        } else if constexpr (std::is_same_v<C, cmd::QuitApp>) {
          end_loop(app, loop, "[1] drain: QuitApp → event_loop.exit()");
          return true;
        } else if constexpr (std::is_same_v<C, cmd::RelaunchUpdated>) {
          relaunch_post_update();
          end_loop(app, loop, "[1] drain: RelaunchUpdated → event_loop.exit()");
          return true;
        } else {
          // A failed window reports itself and leaves the others as they are.
          spawn_window(app, loop, WindowRequest{c.location, std::nullopt, std::nullopt});
          return false;
        }
      },
      command);
}

}  // namespace

bool drain_pending(App& app, platform::EventLoop& loop) {
  // Emptying the queue first lets a command push new ones without invalidating this iteration.
  std::vector<AppCommand> commands = std::exchange(app.commands, {});
  for (auto& command : commands) {
    if (carry_out(app, loop, command)) return true;
  }
  return false;
}

std::size_t focused_window_index(const App& app) {
  // An empty list also gives 0, so a caller must know that a window exists before indexing.
  const auto it = std::find_if(app.windows.begin(), app.windows.end(), [](const auto& w) { return w->focused; });
  return it == app.windows.end() ? 0 : static_cast<std::size_t>(it - app.windows.begin());
}

}  // namespace quorin::app
