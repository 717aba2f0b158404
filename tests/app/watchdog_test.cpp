/*
 * Runs the start-up watchdog to its end without waiting, through hooks that note each sleep, log
 * line and alert instead of carrying them out. The watchdog reads the stage and activity set
 * through base, which outlive a single test, so each watchdog test sets its stage first and puts
 * it back to 0 last. The start-up trace is checked with made-up time points.
 */
#include "app/watchdogs.h"

#include <gtest/gtest.h>

#include "base/startup_stage.h"
#include "app/startup_trace.h"

namespace quorin::app {
namespace {

struct Recorded {
  std::vector<std::chrono::seconds> sleeps;
  std::vector<std::string> logs;
  std::vector<std::string> alerts;
};

// The hooks keep a reference to r, so it must outlive them. on_sleep runs after the sleep is noted
// and lets a test change the stage while the watchdog sleeps.
BootWatchdogHooks recording_hooks(Recorded& r, std::function<void()> on_sleep = {}) {
  return BootWatchdogHooks{
      [&r, on_sleep](std::chrono::seconds s) {
        r.sleeps.push_back(s);
        if (on_sleep) on_sleep();
      },
      [&r](const std::string& line) { r.logs.push_back(line); },
      [&r](const std::string& text) { r.alerts.push_back(text); },
      std::filesystem::path("/home/u/.config/quorin/exit.log"),
  };
}

TEST(BootWatchdog, StuckStartUpLogsThreeTimesAndAlertsOnceAt24Seconds) {
  base::set_startup_stage(4);
  base::set_startup_activity("探测侧栏位置");
  Recorded r;
  boot_watchdog_main(recording_hooks(r));
  // The alert's 24 seconds are the first two sleeps, 8 + 16.
  EXPECT_EQ(r.sleeps, (std::vector<std::chrono::seconds>{std::chrono::seconds(8), std::chrono::seconds(16),
                                                           std::chrono::seconds(32)}));
  ASSERT_EQ(r.logs.size(), 3u);
  // Stage 4 reads as ⑤ because the shown number counts from one.
  EXPECT_EQ(r.logs[0], "[S] 启动看门狗：仍未显示窗口，当前停在「⑤ 窗口已创建（仍隐藏）」\u3000正在：探测侧栏位置");
  ASSERT_EQ(r.alerts.size(), 1u);
  EXPECT_TRUE(r.alerts[0].starts_with("quorin 启动异常：已等待 24 秒仍未能显示窗口。\n\n当前停在：⑤ 窗口已创建（仍隐藏）\n正在：探测侧栏位置"
                                      "\n\n诊断日志：\n/home/u/.config/quorin/exit.log\n\n"))
      << r.alerts[0];
  base::set_startup_stage(0);
}

TEST(BootWatchdog, EndsQuietlyOnceTheWindowIsShown) {
  base::set_startup_stage(2);
  Recorded r;
  boot_watchdog_main(recording_hooks(r, [] { base::set_startup_stage(base::kStartupDone); }));
  EXPECT_EQ(r.sleeps.size(), 1u);
  EXPECT_TRUE(r.logs.empty());
  EXPECT_TRUE(r.alerts.empty());
  // After start-up, activity texts are no longer kept.
  base::set_startup_activity("late");
  EXPECT_EQ(base::try_startup_activity(), std::nullopt);
  base::set_startup_stage(0);
}

TEST(StartupTrace, MarkLineLayoutAndBenchSteps) {
  EXPECT_EQ(format_startup_mark(12.34, "main: enter", 2.5),
            "[T+   12.3 ms] main: enter                         (Δ    2.5 ms)   提交     0.0 MB\n");
  const auto t0 = std::chrono::steady_clock::time_point{};
  StartupTrace trace(true, true, t0);
  startup_mark(trace, "a", t0 + std::chrono::milliseconds(5));
  startup_mark(trace, "b", t0 + std::chrono::milliseconds(9));
  ASSERT_EQ(trace.steps.size(), 2u);
  // Steps count from t0, not from the step before: 9 ms here, not 4.
  EXPECT_DOUBLE_EQ(trace.steps[1].ms, 9.0);
  StartupTrace off(false, true, t0);
  startup_mark(off, "a", t0);
  EXPECT_TRUE(off.steps.empty());
}

}  // namespace
}  // namespace quorin::app
