/*
 * Checks a counter that adds up frame seconds as milliseconds and moves a mark once the count is 3
 * s ahead of it. It stops for good when the count passes 60 s or the condition flag is set. Each
 * step builds on the ones before it.
 */
#include "ui/kit/paint/quick_look_hint_time.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(QuickLookHintTime, CountsFrameTimeWithAMarkEveryThreeSecondsUpToAMinute) {
  QuickLookHintTime t;
  advance_quick_look_hint_time(t, 1.0F, false);
  EXPECT_DOUBLE_EQ(t.counted_ms, 1000.0);
  EXPECT_EQ(t.last_mark_ms, 1000.0);  // unset: moved at once
  advance_quick_look_hint_time(t, 2.5F, false);
  EXPECT_EQ(t.last_mark_ms, 1000.0);  // 2.5 s behind
  advance_quick_look_hint_time(t, 0.5F, false);
  EXPECT_EQ(t.last_mark_ms, 4000.0);  // 3 s behind
  // 1 + 2.5 + 0.5 = 4 s are counted so far, so 56 more steps of 1 s land on 60 s.
  for (int i = 0; i < 56; ++i) advance_quick_look_hint_time(t, 1.0F, false);
  EXPECT_DOUBLE_EQ(t.counted_ms, 60000.0);
  EXPECT_FALSE(t.done);  // 60 s itself still counts
  advance_quick_look_hint_time(t, 0.016F, false);
  EXPECT_TRUE(t.done);
  const double counted = t.counted_ms;
  advance_quick_look_hint_time(t, 1.0F, false);
  EXPECT_DOUBLE_EQ(t.counted_ms, counted);
}

TEST(QuickLookHintTime, AHintConditionEndsTheCountForGood) {
  QuickLookHintTime t;
  advance_quick_look_hint_time(t, 1.0F, false);
  advance_quick_look_hint_time(t, 1.0F, true);
  EXPECT_TRUE(t.done);
  // The step that brings the condition adds no time of its own.
  EXPECT_DOUBLE_EQ(t.counted_ms, 1000.0);
  advance_quick_look_hint_time(t, 1.0F, false);  // the condition went away
  EXPECT_DOUBLE_EQ(t.counted_ms, 1000.0);
}

}  // namespace
}  // namespace quorin::ui
