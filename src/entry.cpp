#include "entry.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "base/exit_log.h"
#include "base/log.h"
#include "base/startup_stage.h"
#include "command_line.h"
#include "i18n/system_language.h"
#include "settings_load.h"
#include "store/config_ini.h"
#include "startup_trace.h"
#include "store/app_data.h"
#include "watchdogs.h"

namespace quorin::app {

namespace {

std::optional<std::string> current_working_folder() {
  std::string buf(4096, '\0');
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE || buf.size() > (1u << 20)) return std::nullopt;
    buf.resize(buf.size() * 2);
  }
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  return buf;
}

int end_early(const EarlyExit& e) {
  if (!e.message.empty()) std::fputs(e.message.c_str(), stderr);
  return e.status;
}

}  // namespace

int run_main(int argc, char** argv) {
  base::process_start();
  const Args args(argv, argv + argc);

  if (auto early = check_unsupported_modes(args)) return end_early(*early);
  auto entry = read_launch_entry(args, current_working_folder);
  if (!entry) return end_early(entry.error());

  const std::span<const std::string> rest = std::span<const std::string>(args).subspan(1);
  const bool tool_run = launch_kind(rest) == LaunchKind::ToolRun;
  // A tool run keeps no log file; everything else logs into the data folder.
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

  base::set_startup_stage(0);
  i18n::detect_system_language();

  base::install_log_facade(base::LogLevel::Warn);
  LaunchOptions options = read_launch_options(args);
  options.launch_entry = std::move(*entry);
  if (options.trace_startup) base::set_startup_tracing(true);

  StartupTrace trace(options.trace_startup, options.startup_bench());
  startup_mark(trace, "main: enter");

  // The stores are read once per process; without a window yet that happens
  // here, and the settings go back to disk when they changed (a file in an
  // older form is rewritten). Tool runs write nothing.
  connect_language_setting();
  load_config_store();
  base::exit_log("no window system in this build yet: the command line was accepted and the process ends here");
  if (!tool_run) store::save_config();
  return 0;
}

}  // namespace quorin::app
