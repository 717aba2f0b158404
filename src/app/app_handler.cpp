#include "app/app_handler.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/actions/app_window_host.h"
#include "app/events/volume_events.h"
#include "app/events/wake.h"
#include "app/events/window_events.h"
#include "app/startup/startup_services.h"
#include "app/update/update_check.h"
#include "app/app_command.h"
#include "base/exit_log.h"
#include "base/fatal.h"
#include "base/startup_stage.h"
#include "base/text.h"
#include "file_clipboard/file_url.h"
#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "ops/jobs/file_job_list.h"
#include "platform/process/pty_process.h"
#include "platform/process/quit_signals.h"
#include "app/frame/draw_marks.h"
#include "app/frame/redraw_pacing.h"
#include "app/frame/render_frame.h"
#include "app/route_external_open.h"
#include "app/session_state.h"
#include "app/startup/claim_data_folder.h"
#include "app/shell_location.h"
#include "app/spawn_window.h"
#include "app/follow/follow_across_windows.h"
#include "app/tab_drag/tab_drag_across.h"
#include "store/activity/activity_log.h"
#include "store/commands/shared_commands.h"
#include "store/config/config_ini.h"
#include "store/dirstats/dirstats_ini.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/layouts/shared_layouts.h"
#include "store/plugins/shared_plugin_states.h"
#include "store/session/session_file.h"
#include "store/settings/settings_signals.h"
#include "store/settings/sidebar_settings.h"
#include "store/shellext/shared_shellext.h"
#include "store/tags/shared_tags.h"
#include "ui/window/actions/expand_collapse_actions.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/window/walks/background_flush.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/frame/ui_deadlines.h"
#include "ui/window/walks/waiting_walks.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/palette_services/language_export.h"
#include "ui/window/actions/tag_import_run.h"
#include "ui/window/state/ui_state_snapshot.h"
#include "ui/window/watch/watch_set.h"

namespace quorin::app {

namespace {

bool reached(const std::optional<Instant>& at, Instant now) { return at && *at <= now; }

AppWindow* find_window(App& app, platform::WindowId id) {
  for (auto& w : app.windows) {
    if (w->window->id() == id) return w.get();
  }
  return nullptr;
}

// Switches the focused window's active tab in or out of expanded mode and
// shows the result.
void toggle_expanded_in_focused_window(App& app) {
  AppWindow& w = *app.windows.at(focused_window_index(app));
  make_display_current(w);
  ui::toggle_focused_expanded_mode(w.ui, app.tab_context);
  w.window->request_redraw();
  // The rows under a still pointer changed.
  AppWindowHost host(app, w);
  ui::refresh_hover(host.context());
}

}  // namespace

namespace {

// "scheme://…": a web or other remote address, which no tab can show.
bool names_a_url(std::string_view text) {
  const auto sep = text.find("://");
  if (sep == std::string_view::npos || sep == 0) return false;
  const auto scheme = text.substr(0, sep);
  const auto is_scheme_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
  };
  const char first = scheme.front();
  return ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')) &&
         std::all_of(scheme.begin(), scheme.end(), is_scheme_char);
}

}  // namespace

std::optional<std::string> resolve_start_location(std::string_view argument, const CwdSource& cwd) {
  // The desktop hands a folder over as a file URL; it names a path only
  // when it is local, and decodes to the name's own bytes.
  std::string decoded;
  if (const std::string_view trimmed = base::trim(argument); base::ascii_lower(trimmed.substr(0, 5)) == "file:") {
    auto path = file_clipboard::path_from_file_url(trimmed, platform::host_name());
    if (!path) return std::nullopt;
    decoded = std::move(*path);
    argument = decoded;
  } else if (names_a_url(trimmed)) {
    return std::nullopt;
  }
  auto kind = parse_shell_location(argument);  // a path stays its bytes
  if (!kind) return std::nullopt;
  switch (kind->kind) {
    case ShellLocationKind::ThisPc: return std::string();
    case ShellLocationKind::RecycleBin: return fs::trash_location();
    case ShellLocationKind::Unsupported: return std::nullopt;
    case ShellLocationKind::Path: break;
  }
  // A relative path names a place only together with the folder the program
  // was started in; a tab (and the session that keeps it) needs it whole.
  std::string path = kind->text;
  if (!path.starts_with('/')) {
    const auto here = cwd();
    if (!here) return std::nullopt;
    path = absolute_lexically(path, *here);
  }
  // A path that cannot be read (missing, a link loop, too long) is still
  // opened: its tab then says why it shows nothing.
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return path;
  return lexical_parent(path);
}

void AppHandler::new_events(platform::StartCause cause) {
  if (cause == platform::StartCause::ResumeTimeReached) timer_step();
}

void AppHandler::timer_step() {
  const Instant now = std::chrono::steady_clock::now();
  for (auto& wp : app_.windows) {
    AppWindow& w = *wp;
    make_display_current(w);
    if (reached(w.watch_check_at, now)) {
      ui::start_dir_watch(w.ui, false);
      w.watch_check_at = now + std::chrono::seconds(2);
    }
    if (reached(w.redraw_at, now)) {
      w.redraw_at.reset();
      w.window->request_redraw();
    }
    if (reached(w.next_frame_at, now)) {
      w.next_frame_at.reset();
      w.window->request_redraw();
    }
    // A frame the cap held back is asked for again.
    if (reached(w.next_frame_due, now)) {
      w.next_frame_due.reset();
      w.window->request_redraw();
    }
    if (ui::reveal_waiting_tooltip(w.ui, now)) w.window->request_redraw();
    // A rest on a folder that has lasted its half second is over: the fan
    // opens now, even on a window that draws no frames while the pointer
    // stands still.
    if (reached(ui::next_hover_wake(w.ui.pane_root), now) && ui::cancel_hover_dwells(w.ui.pane_root)) {
      w.window->request_redraw();
    }
    if (ui::raise_loading_overlays(w.ui, now)) w.window->request_redraw();
    if (ui::run_filter_debounce(w.ui, now)) w.window->request_redraw();
    if (reached(w.retry.deadline, now)) {
      w.retry.deadline.reset();
      render_ui_frame(app_, w);
    }
  }
}

void AppHandler::resumed() {
  if (!app_.windows.empty()) return;
  startup_mark(app_.trace, "resumed: enter");
  base::set_startup_stage(3);

  // Unsupported shell locations were turned away at start; anything else
  // that cannot be opened is no start location.
  std::optional<std::string> start;
  if (auto initial = std::exchange(app_.options.initial_location, std::nullopt)) {
    start = resolve_start_location(*initial);
  }
  const std::optional<ExternalOpenRequest> request =
      command_line_target(std::exchange(app_.options.launch_entry, std::nullopt));

  if (!restore_session(start)) return;
  resolve_remote_follows(app_);
  std::size_t target = focused_window_index(app_);
  if (request) {
    // The folder asked for goes where it is already shown, else into the
    // focused window, else into a window of its own.
    const RouteResult routed = route_external_open(app_, loop_, *request, target);
    if (!routed.handled) {
      first_window_failed();
      return;
    }
    target = routed.window;
  } else if (app_.windows.empty()) {
    if (!spawn_window(app_, loop_, WindowRequest{start, std::nullopt})) {
      first_window_failed();
      return;
    }
    target = 0;
  }
  if (app_.windows.empty()) base::fatal("spawn_window 成功即有窗口");
  install_wake_hook(app_.proxy);
  watch_volumes(app_);
  app_.windows.at(std::min(target, app_.windows.size() - 1))->window->focus();
  arm_stress_toggle();
  if (app_.options.frames_mode()) {
    app_.bench.reserve_for(app_.options.bench_frames);
    std::fprintf(stderr, "[bench] frame profiler armed: target_frames=%u\n",
                 static_cast<unsigned>(app_.options.bench_frames));
    app_.windows.front()->window->request_redraw();
  }
  if (app_.options.startup_bench()) {
    startup_mark(app_.trace, "bench: ready frame presented");
    std::fputs("[bench] startup OK, exiting.\n", stderr);
    loop_.exit();
  }
}

void AppHandler::arm_stress_toggle() {
  if (!app_.options.stress_toggle_ms || stress_toggle_) return;
  const std::uint64_t ms = *app_.options.stress_toggle_ms;
  std::shared_ptr<platform::EventLoopProxy> proxy = loop_.create_proxy();
  auto started = StressToggleThread::start([proxy](std::uint8_t code) { return proxy->send(code); },
                                           stress_toggle_timing(ms));
  if (!started) base::fatal("spawn stress-toggle thread");
  stress_toggle_ = std::move(*started);
  std::fprintf(stderr, "[stress-toggle] thread armed, interval=%llums\n", static_cast<unsigned long long>(ms));
}

void AppHandler::first_window_failed() {
  std::fputs("[app] 首个窗口创建失败，退出\n", stderr);
  app_.start_failed = true;
  loop_.exit();
}

// One window per saved record, the focused one also on the start location;
// they are shown once all exist, the focused one last so that it ends up in
// front. False when the first record's window could not be made (the loop
// is ending then).
bool AppHandler::restore_session(const std::optional<std::string>& start) {
  std::optional<store::Session> session = store::read_session(fs::kSnapshotCodec);
  if (!session || session->windows.empty()) return true;
  for (std::size_t i = 0; i < session->windows.size(); ++i) {
    store::SessionWindow& record = session->windows[i];
    WindowRequest request;
    request.restore = RestoreRequest{std::move(record.snapshot), record.geometry,
                                     i == session->focused ? start : std::nullopt, record.layout_index,
                                     std::move(record.sidebar)};
    if (!spawn_window(app_, loop_, std::move(request)) && i == 0) {
      first_window_failed();
      return false;
    }
  }
  if (app_.windows.empty()) return true;
  const std::size_t focused = std::min(session->focused, app_.windows.size() - 1);
  for (std::size_t i = 0; i < app_.windows.size(); ++i) {
    set_window_focused(*app_.windows[i], i == focused);
    if (i != focused) show_window(*app_.windows[i]);
  }
  show_window(*app_.windows[focused]);
  base::set_startup_stage(base::kStartupDone);
  return true;
}

void AppHandler::window_event(platform::WindowId id, platform::WindowEvent&& event) {
  AppWindow* w = find_window(app_, id);
  if (w == nullptr) return;
  handle_window_event(app_, loop_, *w, event);
  // A tab dragged across the window's border is the App's: it sees every
  // window.
  const auto index = std::ranges::find_if(app_.windows, [w](const auto& p) { return p.get() == w; });
  if (index != app_.windows.end()) follow_tab_drag(app_, loop_, static_cast<std::size_t>(index - app_.windows.begin()));
  // Closing and making windows happens between events, never inside one.
  drain_pending(app_, loop_);
}

void AppHandler::user_event(std::uint8_t code) {
  if (code == static_cast<std::uint8_t>(UserEvent::StressToggle) && !app_.windows.empty()) {
    toggle_expanded_in_focused_window(app_);
  }
  handle_user_event(app_, loop_, code);
}

// What background work left for each window reaches its tabs, a little
// per run; a window that still has some waiting keeps a deadline the loop
// wakes for.
void AppHandler::flush_every_window() {
  for (auto& wp : app_.windows) {
    AppWindow& w = *wp;
    make_display_current(w);
    if (ui::flush_background_results(w.ui, app_.tab_context, ui::window_load_starters(w.ui))) {
      w.window->request_redraw();
    }
    if (ui::start_delayed_rename(w.ui, w.ui.pointer.timing.now(), app_.fonts)) {
      AppWindowHost host(app_, w);
      ui::sync_ime_allowed(host.context());
      w.window->request_redraw();
    }
  }
}

void AppHandler::about_to_wait() {
  store::save_config();
  store::save_tags();
  store::save_folder_views();
  // A failed write stays owed, is tried again and is logged by its saver.
  (void)store::save_shell_extensions();
  (void)store::save_plugin_states();
  store::save_custom_commands();
  store::save_layouts(fs::kSnapshotCodec);
  (void)store::save_activity();
  // Previews that follow groups of other windows, and the follow menus
  // asked for: only the App sees every window.
  update_follow_state(app_);
  build_follow_menu(app_);
  flush_every_window();
  loop_.wait_until(earliest_wake_deadline(app_.windows));
  answer_draw_marks(app_.windows, std::chrono::steady_clock::now());
}

namespace {

// How long the exit waits for cancelled file jobs to clean up.
constexpr std::chrono::milliseconds kJobCancelWait{1500};

// Every window that shows a saved layout puts its current panes back into
// it (a locked layout keeps its own), before the library is written.
void write_back_active_layouts(const App& app) {
  base::exit_log(fmt::format("[2] 活跃布局回存 开始（{} 个窗口）", app.windows.size()));
  for (const auto& w : app.windows) {
    if (w->ui.active_layout)
      store::write_back_layout(*w->ui.active_layout, ui::window_snapshot(w->ui));
  }
  base::exit_log("[2] 活跃布局回存 完成");
}

// The focused window's sidebar goes into the settings before they are
// written, so that a start without a session finds it as it was left.
void write_back_sidebar(const App& app) {
  if (app.windows.empty()) return;
  const auto record = ui::session_window(app.windows[focused_window_index(app)]->ui).sidebar;
  if (record && store::store_sidebar_record(*record)) store::mark_settings_changed();
}

// The stores are written in a fixed order, each between two exit-log lines,
// so the log shows where a hanging or crashing exit stopped. The windows are
// still there: closing the last window ends the loop without removing it,
// so the session keeps it too.
void run_exit_sequence(App& app) {
  base::exit_log("[2] exiting(): 进入");
  // Running copies stop and take their partial files with them; the wait is
  // bounded well inside the exit watchdog's time.
  (void)ops::cancel_unfinished_jobs(kJobCancelWait);
  if (app.options.startup_bench() || app.options.frames_mode()) {
    base::exit_log("[2] exiting(): 跳过持久化（bench/shot 测量进程）");
    return;
  }
  write_back_sidebar(app);
  base::exit_log("[2] config.ini 落盘 开始");
  store::save_config();
  base::exit_log("[2] config.ini 落盘 完成");
  base::exit_log("[2] tags.ini 落盘 开始");
  store::save_tags();
  base::exit_log("[2] tags.ini 落盘 完成");
  base::exit_log("[2] folder-views.ini 落盘 开始");
  store::save_folder_views();
  base::exit_log("[2] folder-views.ini 落盘 完成");
  // The folder-statistics cache is written whole at every exit.
  base::exit_log("[2] dirstats.ini 落盘 开始");
  (void)store::write_dir_stats();
  base::exit_log("[2] dirstats.ini 落盘 完成");
  base::exit_log("[2] shellext.ini 落盘 开始");
  (void)store::save_shell_extensions();
  base::exit_log("[2] shellext.ini 落盘 完成");
  base::exit_log("[2] plugins.ini 落盘 开始");
  (void)store::save_plugin_states();
  base::exit_log("[2] plugins.ini 落盘 完成");
  base::exit_log("[2] commands.ini 落盘 开始");
  store::save_custom_commands();
  base::exit_log("[2] commands.ini 落盘 完成");
  write_back_active_layouts(app);
  // With no window the previous session stays as it was.
  if (!app.windows.empty()) {
    base::exit_log("[2] session.ini 落盘 开始");
    (void)store::save_session(session_of(app), fs::kSnapshotCodec);  // a failure is logged by the saver
    base::exit_log("[2] session.ini 落盘 完成");
  }
  base::exit_log("[2] layouts.ini 落盘 开始");
  store::save_layouts(fs::kSnapshotCodec);
  base::exit_log("[2] layouts.ini 落盘 完成");
  base::exit_log("[2] activity.ini 落盘 开始");
  (void)store::save_activity();
  base::exit_log("[2] activity.ini 落盘 完成");
  base::exit_log("[2] exiting(): 全部存盘完成");
}

}  // namespace

void leave_event_loop(App& app, const ProgramLauncher& launch) {
  run_exit_sequence(app);
  release_data_folder();
  if (std::exchange(app.relaunch_after_exit, false)) relaunch_post_update(launch);
}

void AppHandler::loop_exiting() { leave_event_loop(app_, detached_launcher()); }

// A quit signal (a terminal's Ctrl+C, `kill`, logging out, a hang-up) quits
// as the program's own quit does, so the stores are written before the end.
void AppHandler::quit_requested(int signal) {
  base::exit_log(fmt::format("[1] {} received: quitting", platform::quit_signal_name(signal)));
  app_.commands.emplace_back(cmd::QuitApp{});
  drain_pending(app_, loop_);
}

}  // namespace quorin::app
