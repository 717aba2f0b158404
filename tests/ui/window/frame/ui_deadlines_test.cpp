/*
 * Checks when the event loop must wake for something that waits on time rather than input. The
 * tests put a tip or a delayed press into a bare UiState and pass instants by hand, so nothing
 * sleeps.
 */
#include "ui/window/frame/ui_deadlines.h"

#include <chrono>

#include <gtest/gtest.h>

#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {
namespace {

using std::chrono::milliseconds;

TEST(UiDeadlines, AWaitingSidebarTipWakesTheLoopAndShowsAfterItsDelay) {
  UiState ui;
  const UiInstant start = std::chrono::steady_clock::now();
  EXPECT_EQ(tooltip_wake_time(ui), std::nullopt);
  // The wait runs from start, so the 0.1 in appear does not bring the wake time forward from 350
  // ms.
  ui.sidebar_tip = SidebarHoverTip{.start = start, .appear = 0.1F, .flag = 0};
  EXPECT_EQ(tooltip_wake_time(ui), start + milliseconds(350));
  EXPECT_EQ(ui_wake_deadline(ui), start + milliseconds(350));

  EXPECT_FALSE(reveal_waiting_tooltip(ui, start + milliseconds(349)));
  EXPECT_TRUE(reveal_waiting_tooltip(ui, start + milliseconds(350)));
  EXPECT_FLOAT_EQ(ui.sidebar_tip->appear, 0.35F);
  EXPECT_EQ(tooltip_wake_time(ui), std::nullopt);  // shown: nothing more to wait for

  ui.sidebar_tip = SidebarHoverTip{.start = start, .appear = 0, .flag = 1};
  EXPECT_EQ(tooltip_wake_time(ui), std::nullopt);  // a flagged tip shows without the delay
}

TEST(UiDeadlines, AnArmedSlowSecondClickWakesTheLoopWhenItIsDue) {
  UiState ui;
  const UiInstant now = std::chrono::steady_clock::now();
  ui.sidebar_tip = SidebarHoverTip{.start = now, .appear = 0.1F, .flag = 0};
  ui.pointer.delayed_folder_press = DelayedFolderPress{.path = "/a", .due = now + milliseconds(100)};
  // The earliest pending instant wins: 100 ms for the press against 350 ms for the tip, which
  // takes over once the press is gone.
  EXPECT_EQ(ui_wake_deadline(ui), now + milliseconds(100));
  ui.pointer.delayed_folder_press.reset();
  EXPECT_EQ(ui_wake_deadline(ui), now + milliseconds(350));
}

}  // namespace
}  // namespace quorin::ui
