/*
 * Pins down when a folder is due for another scan, under one rule for the poller and one for image
 * scans. Both rules take the state left by the last scan, the current time and a callback that
 * gives the folder's modified time. The tests add a chosen delay to a fixed last-scan time, so no
 * real time passes. Most waits grow with scan_cost, which is why rows just below and at a limit
 * come in pairs.
 */
#include "fs/watch/rescan_rule.h"

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

using namespace std::chrono_literals;

constexpr base::FileTime kOld{.seconds = 100, .nanoseconds = 0};
// One nanosecond after kOld, so a comparison that looked at whole seconds alone would miss the
// change.
constexpr base::FileTime kMoved{.seconds = 100, .nanoseconds = 1};

struct PollCase {
  const char* what;
  // When false the rule gets a null state, and the row's cost is never seen.
  bool has_state;
  std::chrono::nanoseconds cost;
  std::chrono::nanoseconds elapsed;
  bool prompted;
  bool covered;
  std::optional<base::FileTime> now_modified;
  bool rescan;
};

TEST(PollerRescanRule, DecidesByStateCoverageCostAndModifiedTime) {
  // Without a prompt or coverage, an unchanged folder waits 20 times its cost up to 60 s, and a
  // changed one 4 times: a cost of 4 s gives 80 s capped to 60 s, or 16 s.
  const PollCase cases[] = {
      {"a new folder is always scanned", false, 0ns, 0s, false, false, kOld, true},
      {"prompted: before twice the cost", true, 1s, 1999ms, true, true, kOld, false},
      {"prompted: at twice the cost", true, 1s, 2s, true, false, kOld, true},
      {"covered, unchanged: before the safety net", true, 1ms, 29s, false, true, kOld, false},
      {"covered, unchanged: at 30 s", true, 1ms, 30s, false, true, kOld, true},
      {"covered, time moved: twice the cost", true, 1s, 2s, false, true, kMoved, true},
      {"covered, time moved: not yet", true, 1s, 1s, false, true, kMoved, false},
      {"polled, cheap: every pass", true, 49ms, 0s, false, false, kOld, true},
      {"polled, 4 s cost, unchanged: capped at 60 s", true, 4s, 60s, false, false, kOld, true},
      {"polled, 4 s cost, unchanged: not at 59 s", true, 4s, 59s, false, false, kOld, false},
      {"polled, 4 s cost, time moved: at 16 s", true, 4s, 16s, false, false, kMoved, true},
      {"polled, 4 s cost, time moved: not at 15 s", true, 4s, 15s, false, false, kMoved, false},
      {"polled, 100 ms cost, unchanged: 20 × the cost", true, 100ms, 2s, false, false, kOld, true},
      {"polled: a time that became unreadable counts as moved", true, 4s, 16s, false, false, std::nullopt, true},
  };
  const base::SteadyTime last{1000s};
  for (const PollCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RootPollState state{.modified = kOld, .last_scan = last, .scan_cost = c.cost};
    const auto decision = poller_rescan(c.has_state ? &state : nullptr, c.prompted, c.covered, last + c.elapsed,
                                        [&] { return c.now_modified; });
    EXPECT_EQ(decision.rescan, c.rescan);
  }
}

TEST(PollerRescanRule, AClockThatWentBackCountsAsNoTimePassed) {
  const RootPollState state{.modified = kOld, .last_scan = base::SteadyTime{100s}, .scan_cost = 1s};
  // The time since the last scan is 50 s - 100 s = -50 s; taken as zero it is below the 2 s a
  // prompt must wait.
  EXPECT_FALSE(poller_rescan(&state, true, false, base::SteadyTime{50s}, [] { return kOld; }).rescan);
}

TEST(ImageScanRescanRule, UnpromptedUnchangedWaitsThirtySecondsElseTwiceTheCost) {
  const base::SteadyTime last{1000s};
  const RootPollState state{.modified = kOld, .last_scan = last, .scan_cost = 1s};
  auto decide = [&](bool prompted, base::FileTime time, std::chrono::nanoseconds elapsed) {
    return image_scan_rescan(&state, prompted, last + elapsed, [&] { return time; }).rescan;
  };
  EXPECT_FALSE(decide(false, kOld, 29s));
  EXPECT_TRUE(decide(false, kOld, 30s));
  // The prompt replaces the 30 s wait with twice the 1 s cost, though the time is unchanged.
  EXPECT_TRUE(decide(true, kOld, 2s));
  EXPECT_FALSE(decide(true, kOld, 1s));
  EXPECT_TRUE(decide(false, kMoved, 2s));
  // No state means no earlier scan to wait for, so zero elapsed time is enough.
  EXPECT_TRUE(image_scan_rescan(nullptr, false, last, [] { return kOld; }).rescan);
}

}  // namespace
}  // namespace quorin::fs
