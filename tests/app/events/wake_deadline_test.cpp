/*
 * Checks how long the event loop may sleep. next_wake_deadline gives the earliest of one window's
 * pending deadlines, and earliest_wake_deadline gives the earliest across the windows that are not
 * hidden; both give nullopt when nothing is pending. Each test builds its times from a single
 * `now` and compares them exactly, so nothing here waits on the clock.
 */
#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_window.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::app {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

std::unique_ptr<AppWindow> window(bool hidden) {
  auto w = std::make_unique<AppWindow>();
  w->hidden = hidden;
  return w;
}

TEST(WakeDeadline, AWindowWakesAtItsEarliestDeadlineWhicheverKindItIs) {
  const Instant now = std::chrono::steady_clock::now();
  AppWindow w;
  EXPECT_EQ(next_wake_deadline(w), std::nullopt);
  w.watch_check_at = now + seconds(2);
  w.redraw_at = now + seconds(1);
  w.next_frame_at = now + milliseconds(500);
  EXPECT_EQ(next_wake_deadline(w), now + milliseconds(500));
  // From here each new deadline undercuts those already set, so an expectation fails if its field
  // is left out.
  w.retry.deadline = now + milliseconds(16);
  EXPECT_EQ(next_wake_deadline(w), now + milliseconds(16));
  // The sidebar filter's search is due 200 ms after its last edit.
  w.ui.sidebar->filter.edited_at = now - milliseconds(190);
  // 200 - 190 leaves 10 ms, ahead of the retry's 16 ms.
  EXPECT_EQ(next_wake_deadline(w), now + milliseconds(10));
  w.ui.frame.inbox.flush_again_at = now - milliseconds(5);  // already passed: wake at once
  // The past time comes back unchanged, not raised to `now`.
  EXPECT_EQ(next_wake_deadline(w), now - milliseconds(5));
}

TEST(WakeDeadline, TheLoopSleepsUntilTheEarliestDeadlineOfTheVisibleWindows) {
  const Instant now = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<AppWindow>> windows;
  EXPECT_EQ(earliest_wake_deadline(windows), std::nullopt);

  windows.push_back(window(false));
  windows.back()->redraw_at = now + seconds(3);
  windows.push_back(window(false));
  windows.back()->next_frame_at = now + milliseconds(10);
  EXPECT_EQ(earliest_wake_deadline(windows), now + milliseconds(10));

  // Once the first deadline is handled, the second one is next.
  windows.back()->next_frame_at.reset();
  EXPECT_EQ(earliest_wake_deadline(windows), now + seconds(3));
}

TEST(WakeDeadline, AHiddenWindowWakesNothingEvenWithAPendingRedraw) {
  const Instant now = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<AppWindow>> windows;
  windows.push_back(window(true));
  windows.back()->redraw_at = now + milliseconds(1);
  EXPECT_EQ(earliest_wake_deadline(windows), std::nullopt);
  windows.push_back(window(false));
  windows.back()->watch_check_at = now + seconds(2);
  // The hidden window's 1 ms redraw is still set and would win if it counted.
  EXPECT_EQ(earliest_wake_deadline(windows), now + seconds(2));
}

}  // namespace
}  // namespace quorin::app
