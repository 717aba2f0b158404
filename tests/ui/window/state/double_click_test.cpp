#include "ui/window/state/double_click.h"

#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "base/clock.h"

namespace quorin::ui {
namespace {

using std::chrono::milliseconds;

TEST(DoubleClick, TheDesktopIntervalIsRoundedAndClamped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double seconds;
    long long ms;
  } cases[] = {
      {0.1, 200},    {2.0, 1500},   {0.3333, 333}, {0.4, 400},   {0.2, 200},   {1.5, 1500},
      {0.3125, 313},  // 312.5 ms: a half rounds away from zero
      {0.0, 500},    {-1.0, 500},   {nan, 500},    {inf, 500},   {-inf, 500},  {1e300, 1500},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clamp_double_click_interval(c.seconds), milliseconds(c.ms)) << c.seconds;
  }
}

TEST(DoubleClick, PressTimingFallsBackWhenTheDesktopSaysNothing) {
  PressTiming timing;
  timing.system_interval = [] { return std::optional<double>(); };
  EXPECT_EQ(timing.double_click_interval(), milliseconds(500));
  timing.system_interval = [] { return std::optional<double>(0.05); };
  EXPECT_EQ(timing.double_click_interval(), milliseconds(200));
}

TEST(DoubleClick, RowClicksPairWithinTheIntervalAndTwoPhysicalPixels) {
  const base::SteadyTime t0{};
  const RowClickRecord record{.row = 3, .x = 100.0F, .y = 50.0F, .time = t0};
  const milliseconds interval{400};
  const struct {
    std::size_t row;
    milliseconds later;
    float dx, dy, scale;
    bool pairs;
  } cases[] = {
      {3, milliseconds(400), 0, 0, 1, true},    // exactly one interval counts
      {3, milliseconds(401), 0, 0, 1, false},   // one millisecond more does not
      {4, milliseconds(10), 0, 0, 1, false},    // another row
      {3, milliseconds(10), 2, -2, 1, true},    // 2 physical pixels
      {3, milliseconds(10), 3, 0, 1, false},    // 3 physical pixels
      {3, milliseconds(10), 0, 1, 2, true},     // at scale 2, 1 logical pixel is 2 physical
      {3, milliseconds(10), 1.5F, 0, 2, false}, // and 1.5 are 3
      {3, milliseconds(10), 0, 0, 0, true},     // a zero scale is taken as tiny
  };
  for (const auto& c : cases) {
    EXPECT_EQ(row_double_click(record, c.row, t0 + c.later, 100.0F + c.dx, 50.0F + c.dy, c.scale, interval), c.pairs)
        << c.row << " " << c.later.count() << " " << c.dx << " " << c.scale;
  }
  EXPECT_FALSE(row_double_click(RowClickRecord{}, 0, t0, 0, 0, 1, interval)) << "no record";
}

// Presses on keyed targets (a divider, a column edge): a second press on
// the same target within the interval is a double click; a third one
// starts over, and another target or another column breaks the pair.
TEST(DoubleClick, TargetPressesPairOnceAndAThirdStartsOver) {
  base::FakeClock clock;
  PressTiming timing{.clock = &clock, .system_interval = [] { return std::optional<double>(0.4); }};
  const std::uint64_t divider = divider_target_key(3);
  const std::uint64_t edge = column_edge_target_key(3, 1);
  const struct {
    std::uint64_t key;
    milliseconds after;  // since the press before
    bool twice;
  } presses[] = {
      {divider, milliseconds(0), false},   {divider, milliseconds(200), true},
      {divider, milliseconds(100), false},  // the third press in a row
      {divider, milliseconds(100), true},   {edge, milliseconds(100), false},
      {column_edge_target_key(3, 2), milliseconds(100), false},  // the next column's edge
      {column_edge_target_key(3, 2), milliseconds(401), false},  // too late
      {column_edge_target_key(3, 2), milliseconds(400), true},
  };
  TargetPressRecord record;
  for (std::size_t i = 0; i < std::size(presses); ++i) {
    clock.advance(presses[i].after);
    const TargetPressRecord previous = record;
    EXPECT_EQ(same_target_double_click(timing, previous, presses[i].key, record), presses[i].twice) << "press " << i;
  }
}

TEST(DoubleClick, BlankPressesPairOnTheSamePaneOnly) {
  const base::SteadyTime t0{};
  const BlankPressRecord previous{.pane_id = 7, .time = t0};
  EXPECT_TRUE(blank_press_pairs(previous, 7, t0 + milliseconds(300), milliseconds(300)));
  EXPECT_FALSE(blank_press_pairs(previous, 7, t0 + milliseconds(301), milliseconds(300)));
  EXPECT_FALSE(blank_press_pairs(previous, 8, t0 + milliseconds(1), milliseconds(300)));
  EXPECT_FALSE(blank_press_pairs(BlankPressRecord{}, 0, t0, milliseconds(300)));
}

}  // namespace
}  // namespace quorin::ui
