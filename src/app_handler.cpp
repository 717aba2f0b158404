/*
 * Connects the event loop's callbacks to the application's windows. The first resumed call opens a
 * window, later events are routed by window id, and queued commands are drained once an event has
 * been handled. Each window keeps its due times as optional deadlines: timer_step serves those
 * that have been reached, and about_to_wait tells the loop when to wake next.
 */
#include "app_handler.h"

#include <sys/stat.h>

#include <cstdio>

#include "app/window_events.h"
#include "app_command.h"
#include "base/startup_stage.h"
#include "base/utf8.h"
#include "fs/location.h"
#include "render_frame.h"
#include "shell_location.h"
#include "spawn_window.h"
#include "store/config_ini.h"

namespace quorin::app {

namespace {

// An unset deadline is never reached; one equal to now is.
bool reached(const std::optional<Instant>& at, Instant now) { return at && *at <= now; }

AppWindow* find_window(App& app, platform::WindowId id) {
  for (auto& w : app.windows) {
    if (w->window->id() == id) return w.get();
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> resolve_start_location(std::string_view argument) {
  auto kind = parse_shell_location(base::utf8_lossy(argument));
  if (!kind) return std::nullopt;
  switch (kind->kind) {
    // An empty string is a result of its own, which callers must tell apart from nullopt.
    case ShellLocationKind::ThisPc: return std::string();
    case ShellLocationKind::RecycleBin: return fs::trash_location();
    case ShellLocationKind::Unsupported: return std::nullopt;
    case ShellLocationKind::Path: break;
  }
  struct stat st{};
  // stat follows symbolic links, so a link to a folder counts as a folder.
  if (::stat(kind->text.c_str(), &st) != 0) return std::nullopt;
  if (S_ISDIR(st.st_mode)) return kind->text;
  const auto slash = kind->text.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  // "/docs/a.txt" gives "/docs"; for "/a.txt" the slash is at 0 and cutting there would leave
  // nothing, so the root is returned.
  return slash == 0 ? std::string("/") : kind->text.substr(0, slash);
}

void AppHandler::new_events(platform::StartCause cause) {
  if (cause == platform::StartCause::ResumeTimeReached) timer_step();
}

void AppHandler::timer_step() {
  const Instant now = std::chrono::steady_clock::now();
  for (auto& wp : app_.windows) {
    AppWindow& w = *wp;
    make_display_current(w);
    if (reached(w.watch_check_at, now)) w.watch_check_at = now + std::chrono::seconds(2);
    if (reached(w.redraw_at, now)) {
      // A deadline left in the past would count as reached again at every later timer step.
      w.redraw_at.reset();
      w.window->request_redraw();
    }
    if (reached(w.next_frame_at, now)) {
      w.next_frame_at.reset();
      w.window->request_redraw();
    }
    if (reached(w.retry.deadline, now)) {
      // Cleared before rendering, so that a retry time set during the render is not wiped.
      w.retry.deadline.reset();
      render_ui_frame(app_, w);
    }
  }
}

void AppHandler::resumed() {
  if (!app_.windows.empty()) return;
  startup_mark(app_.trace, "resumed: enter");
  base::set_startup_stage(3);

  WindowRequest request;
  // A launch entry wins over the initial location, which is then dropped unused.
  if (app_.options.launch_entry) {
    request.location = app_.options.launch_entry->folder;
    request.item = app_.options.launch_entry->item;
  } else if (app_.options.initial_location) {
    request.location = resolve_start_location(*app_.options.initial_location);
  }
  app_.options.launch_entry.reset();
  app_.options.initial_location.reset();

  if (!spawn_window(app_, loop_, request)) {
    std::fputs("[app] 首个窗口创建失败，退出\n", stderr);
    loop_.exit();
    return;
  }
  app_.windows.front()->window->focus();
  if (app_.options.startup_bench()) {
    startup_mark(app_.trace, "bench: ready frame presented");
    std::fputs("[bench] startup OK, exiting.\n", stderr);
    loop_.exit();
  }
}

void AppHandler::window_event(platform::WindowId id, platform::WindowEvent&& event) {
  AppWindow* w = find_window(app_, id);
  // An event whose window is no longer in the list is dropped.
  if (w == nullptr) return;
  // The drain that follows may destroy this window, so w must not be used after it.
  handle_window_event(app_, loop_, *w, event);
  // Closing and making windows happens between events, never inside one.
  drain_pending(app_, loop_);
}

void AppHandler::user_event(std::uint8_t) {
  // Worker results are merged here as their consumers arrive; a wake-up
  // asks every window for a frame so what landed is shown.
  for (auto& w : app_.windows) w->window->request_redraw();
  if (!app_.windows.empty()) drain_pending(app_, loop_);
}

void AppHandler::about_to_wait() {
  store::save_config();
  loop_.wait_until(earliest_wake_deadline(app_.windows));
}

void AppHandler::loop_exiting() {
  // Benchmark runs write nothing; every other run writes its settings last.
  if (!app_.options.startup_bench() && !app_.options.frames_mode()) store::save_config();
}

}  // namespace quorin::app
