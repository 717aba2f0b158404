#include "app/entry.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/exit_log.h"
#include "base/log.h"
#include "base/startup_stage.h"
#include "app/command_line.h"
#include "app/app.h"
#include "app/app_handler.h"
#include "app/bench/frames_metadata.h"
#include "app/bench/profile_report.h"
#include "app/bench_report.h"
#include "base/fatal.h"
#include "base/profile_span.h"
#include "gpu/gpu_warmup.h"
#include "gpu/vulkan/vk_driver_files.h"
#include "gpu/vulkan/vk_instance.h"
#include "i18n/language.h"
#include "i18n/system_language.h"
#include "platform/window/display_lost.h"
#include "platform/window/event_loop.h"
#include "platform/window/x11_compose_cache.h"
#include "preview/requests/archive_browser_reader.h"
#include "app/settings_load.h"
#include "store/config/config_ini.h"
#include "text/ui_fonts.h"
#include "app/startup_trace.h"
#include "app/startup/icon_theme_load.h"
#include "store/app_data.h"
#include "app/watchdogs.h"

namespace quorin::app {

namespace {

int end_early(const EarlyExit& e) {
  if (!e.message.empty()) std::fputs(e.message.c_str(), stderr);
  return e.status;
}

// Without a display there is nothing to show: the reason goes to standard
// error and the exit log, and the status says the start failed. The
// warm-up threads already run, so the process ends without static
// destructors under them.
[[noreturn]] void end_without_display(std::string_view reason) {
  const std::string message = "quorin: cannot open the display: " + std::string(reason);
  std::fprintf(stderr, "%s\n", message.c_str());
  base::exit_log(message);
  std::fflush(nullptr);
  std::_Exit(1);
}

// A tool run keeps no log file; everything else logs into the data folder,
// watched over while the program starts.
void set_up_exit_log(const Args& args) {
  const std::span<const std::string> rest = std::span<const std::string>(args).subspan(1);
  const bool tool_run = launch_kind(rest) == LaunchKind::ToolRun;
  base::set_exit_log_locator([tool_run]() -> std::optional<std::filesystem::path> {
    if (tool_run) return std::nullopt;
    auto dir = store::ensure_app_data_dir();
    if (!dir) return std::nullopt;
    return *dir;
  });
  if (!tool_run) {
    auto dir = store::app_data_dir();
    start_boot_watchdog(dir ? std::optional(*dir / base::kExitLogName) : std::nullopt);
  }
}

// The GPU instance and device are made on their own thread while the
// window system and the fonts start on this one.
std::shared_ptr<gpu::GpuHandover> start_gpu_thread(const Args& args) {
  // Set on this thread before the GPU thread starts: the loader reads the
  // driver list from the environment (and Xlib its Compose cache folder), and
  // setting them there would race.
  gpu::vk::narrow_vulkan_drivers();
  platform::use_compose_cache();
  auto handover = gpu::make_gpu_handover();
  gpu::WarmupConfig warmup{
      [] { return gpu::vk::create_vulkan_instance(gpu::vk::instance_options_from_env()); },
      [] () -> std::optional<std::string> {
        auto text = store::read_app_file_by_lines(store::kConfigFileName);
        if (!text) return std::nullopt;
        return store::parse_config(*text).gpu_adapter;
      },
      [args](std::string_view message) { show_startup_failure_alert(args, message); },
  };
  if (!gpu::start_gpu_warmup(handover, std::move(warmup))) base::fatal("spawn gpu-warmup thread");
  return handover;
}

text::FontContext start_fonts() {
  auto fonts = text::FontContext::create({.locale = std::string(i18n::current_language_code()),
                                          .fallback_families = {},
                                          .emoji_family = "Noto Color Emoji",
                                          .shape_cache_capacity = 8192});
  if (!fonts) base::fatal("font system: " + fonts.error());
  text::choose_default_families(*fonts);
  return std::move(*fonts);
}

// The reports a measuring run asked for, once its loop has ended.
void emit_run_reports(const App& app) {
  if (app.options.startup_bench()) emit_bench_report(startup_report(app.trace.steps), app.options.bench_out);
  if (app.options.frames_mode() && !app.bench.rows.empty()) {
    emit_bench_report(frames_report(app.options.scenario, app.bench.rows, frames_metadata()), app.options.bench_out);
    // Standard output carries the report when it has no file: the gaps
    // fall back to standard error and leave it to the report.
    if (app.options.bench_gaps_out) {
      emit_bench_report(frame_gaps_report(app.bench.rows), app.options.bench_gaps_out, stderr);
    }
  }
  if (app.options.profile_fns) {
    if (const auto rows = base::profile_report()) emit_profile_report(*rows, app.options.bench_out);
  }
}

// Runs the program's windows until the loop ends; true when the start
// failed.
bool run_app(App app, platform::EventLoop& loop) {
  startup_mark(app.trace, "main: App::new");
  base::set_startup_stage(2);

  AppHandler handler(app, loop);
  // A lost display connection ends the process from inside the window
  // system; the stores are written first, as at any other end.
  platform::set_display_lost_handler([&handler] {
    base::exit_log("[1] display connection lost: saving and ending");
    handler.loop_exiting();
  });
  loop.run(handler);
  platform::set_display_lost_handler(nullptr);
  base::exit_log("[3] run_app 返回（事件循环已拆；窗口对象未销毁，析构在下面）");
  emit_run_reports(app);

  const bool start_failed = app.start_failed;
  app.windows.clear();
  base::exit_log("[3] 窗口层已析构（surface/UiState；HWND 的真正销毁随进程终结，见上）");
  return start_failed;
}

}  // namespace

int run_main(int argc, char** argv) {
  base::process_start();
  // A write to a plug-in or helper that has gone answers EPIPE instead of
  // ending this program; children get default signals back at spawn.
  std::signal(SIGPIPE, SIG_IGN);
  const Args args(argv, argv + argc);

  if (auto early = check_unsupported_modes(args)) return end_early(*early);
  auto entry = read_launch_entry(args, current_working_folder);
  if (!entry) return end_early(entry.error());
  set_up_exit_log(args);

  base::set_startup_stage(0);
  connect_language_setting();
  preview::connect_archive_browser_reader();
  i18n::detect_system_language();
  auto handover = start_gpu_thread(args);

  base::install_log_facade(base::LogLevel::Warn);
  LaunchOptions options = read_launch_options(args);
  options.launch_entry = std::move(*entry);
  if (options.trace_startup) base::set_startup_tracing(true);
  if (options.profile_fns) base::enable_profiling();

  StartupTrace trace(options.trace_startup, options.startup_bench());
  startup_mark(trace, "main: enter");

  // The fonts come first: meanwhile the GPU thread loads the driver, which
  // holds the dynamic loader's lock for tens of milliseconds, and the window
  // system's start below needs that lock for the libraries it looks up. The
  // font set-up needs no such lookups, so it fills that wait.
  text::FontContext fonts = start_fonts();

  auto loop = platform::create_event_loop();
  if (!loop) end_without_display(loop.error());
  startup_mark(trace, "main: EventLoop::new");
  base::set_startup_stage(1);
  // The file icons of the first frame need the icon theme; it is read on a
  // thread of its own while the window, the GPU and the folder are set up
  // (started here, after the desktop settings it names the theme from).
  IconThemeLoad icon_theme = start_icon_theme_load();

  const bool start_failed = run_app(App{.args = args,
                                        .options = std::move(options),
                                        .trace = std::move(trace),
                                        .fonts = std::move(fonts),
                                        .proxy = (*loop)->create_proxy(),
                                        .gpu_handover = handover,
                                        .gpu = std::nullopt,
                                        .windows = {},
                                        .tab_context = {},
                                        .stores_loaded = false,
                                        .icon_theme = std::move(icon_theme)},
                                    **loop);
  base::exit_log("[3] 进程级共享已析构（GPU device/字体/图标/预览纹理池）");
  base::exit_log("[4] main 返回 → 运行时收尾 → 进程退出");
  // Detached threads (the GPU warm-up when no window took its result, the
  // watchdogs) may still run; the process ends here without running static
  // destructors under them.
  std::fflush(nullptr);
  std::_Exit(start_failed ? 1 : 0);
}

}  // namespace quorin::app
