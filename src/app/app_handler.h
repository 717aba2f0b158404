#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/command_line.h"
#include "app/stress_toggle.h"
#include "platform/window/event_loop.h"
#include "app/relaunch.h"

namespace quorin::app {

// The App's side of the event loop: the first resume, window events,
// worker wake-ups, the timer step and the sleep between iterations.
class AppHandler final : public platform::EventHandler {
 public:
  AppHandler(App& app, platform::EventLoop& loop) : app_(app), loop_(loop) {}

  void new_events(platform::StartCause cause) override;
  void resumed() override;
  void window_event(platform::WindowId id, platform::WindowEvent&& event) override;
  void user_event(std::uint8_t code) override;
  void about_to_wait() override;
  void loop_exiting() override;
  void quit_requested(int signal) override;

 private:
  void first_window_failed();
  bool restore_session(const std::optional<std::string>& start);
  void timer_step();
  void flush_every_window();
  void arm_stress_toggle();

  App& app_;
  platform::EventLoop& loop_;
  // Started at most once; dropping the handler stops and joins it.
  std::unique_ptr<StressToggleThread> stress_toggle_;
};

// What the App does when the loop has ended: it writes every store in its
// fixed order, and only then starts the updated program when a relaunch was
// asked for.
void leave_event_loop(App& app, const ProgramLauncher& launch);

// The folder the first window opens for the first positional argument: a
// folder itself, the folder holding a file, the path itself when it cannot
// be read (its tab shows why);
// the empty location for This PC and the merged Trash for the Recycle Bin.
// A relative path is taken from the working folder `cwd` gives. A local
// file URL (as the desktop passes it) stands for its path; any other URL
// names nothing.
std::optional<std::string> resolve_start_location(std::string_view argument,
                                                  const CwdSource& cwd = current_working_folder);

}  // namespace quorin::app
