/*
 * Logs a start-up that shows no window and puts a time limit on the way out. The boot check runs
 * on a detached thread and polls the stage that start-up code publishes through base; it only
 * reports, while the exit check ends the process. Each starter has its own static flag, so
 * repeated calls do nothing.
 */
#include "app/watchdogs.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "base/exit_log.h"
#include "base/named_thread.h"
#include "base/startup_stage.h"
#include "platform/window/alert.h"

namespace quorin::app {

void boot_watchdog_main(const BootWatchdogHooks& hooks) {
  std::chrono::seconds sleep(8);
  std::chrono::seconds total(0);
  bool alerted = false;
  for (int check = 0; check < 3; ++check) {
    hooks.sleep(sleep);
    total += sleep;
    const std::uint8_t stage = base::startup_stage();
    // A stage above 8 ends the thread for good; the remaining checks are not made.
    if (stage > 8) return;
    const auto activity = base::try_startup_activity();
    const std::string_view stage_text = base::startup_stage_text(stage);
    const std::string detail = activity ? "\u3000正在：" + *activity : std::string();
    hooks.log(fmt::format("[S] 启动看门狗：仍未显示窗口，当前停在「{}」{}", stage_text, detail));
    // The total reaches 24 at the second check (8 + 16), so the first only logs, and the flag
    // keeps the third, at 56, from alerting again.
    if (!alerted && total >= std::chrono::seconds(24)) {
      alerted = true;
      const std::string alert_detail = activity ? "\n正在：" + *activity : std::string();
      // Without a data folder there is no log file to point at.
      const std::string path = hooks.log_path ? hooks.log_path->string() : std::string("（没有日志文件：找不到用户目录）");
      hooks.alert(fmt::format(
          "quorin 启动异常：已等待 {} 秒仍未能显示窗口。\n\n当前停在：{}{}\n\n诊断日志：\n{}\n\n"
          "程序仍在后台尝试启动。请把上面那个日志文件发给开发者——它记录了卡在哪一步。",
          total.count(), stage_text, alert_detail, path));
    }
    sleep *= 2;
  }
}

void start_boot_watchdog(std::optional<std::filesystem::path> log_path) {
  static std::atomic<bool> started{false};
  // exchange sets the flag and returns its old value in one step, so of two threads calling at
  // once only one goes on.
  if (started.exchange(true)) return;
  BootWatchdogHooks hooks{
      [](std::chrono::seconds s) { std::this_thread::sleep_for(s); },
      [](const std::string& line) { base::exit_log(line); },
      [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); },
      std::move(log_path),
  };
  base::spawn_detached("boot-watchdog", [hooks = std::move(hooks)] { boot_watchdog_main(hooks); });
}

void arm_exit_watchdog() {
  static std::atomic<bool> armed{false};
  if (armed.exchange(true)) return;
  base::spawn_detached("exit-watchdog", [] {
    std::this_thread::sleep_for(std::chrono::seconds(5));
    base::exit_log_nowait(fmt::format("[W] 看门狗触发：退出链 {}s 未走完，强制终止进程", 5));
    // _Exit runs no destructors or atexit handlers and need not flush streams, so stderr is
    // flushed by hand first.
    std::fflush(stderr);
    std::_Exit(1);
  });
}

void show_startup_failure_alert(const Args& args, std::string_view message) {
  // Skips the program name; subspan(1) of an empty span would be undefined, hence the test.
  const std::span<const std::string> rest =
      args.empty() ? std::span<const std::string>{} : std::span<const std::string>(args).subspan(1);
  if (launch_kind(rest) == LaunchKind::ToolRun) return;
  platform::show_critical_alert("quorin 启动失败", message);
}

}  // namespace quorin::app
