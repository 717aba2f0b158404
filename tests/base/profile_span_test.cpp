/*
 * Checks the table that adds up timed spans by name, and the conversion of its rows into figures
 * for display. Durations enter through `ProfileSpan` or directly through `record`, and come out of
 * `profile_report` sorted by total. The first test relies on profiling still being off when it
 * starts; the second needs no table.
 */
#include "base/profile_span.h"

#include <chrono>

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// Profiling is process-wide and, once on, stays on: one test walks the whole
// life of the table in order.
TEST(ProfileTable, NothingIsKeptUntilProfilingIsOnThenSpansAddUpLargestTotalFirst) {
  {
    const ProfileSpan span("before");
  }
  // No value means profiling is off; once it is on, a table without spans is an empty list
  // instead.
  EXPECT_FALSE(profile_report().has_value());

  enable_profiling();
  ASSERT_TRUE(profile_report().has_value());
  EXPECT_TRUE(profile_report()->empty());

  profile_detail::record("small", milliseconds(2));
  profile_detail::record("big", milliseconds(5));
  profile_detail::record("big", milliseconds(1));
  // The negative time still counts as a run, so "small" ends with count 2 and a total of 2 ms.
  profile_detail::record("small", -microseconds(3));  // a clock step never subtracts
  {
    // This row comes last as long as the empty scope takes less than the 2 ms total of "small".
    const ProfileSpan span("scoped");
  }
  const auto rows = profile_report();
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].name, "big");
  EXPECT_EQ((*rows)[0].count, 2u);
  // 5 ms + 1 ms make the total, while the maximum stays at the longer run.
  EXPECT_TRUE((*rows)[0].total_ns == 6'000'000);
  EXPECT_TRUE((*rows)[0].max_ns == 5'000'000);
  EXPECT_EQ((*rows)[1].name, "small");
  EXPECT_EQ((*rows)[1].count, 2u);
  EXPECT_TRUE((*rows)[1].total_ns == 2'000'000);
  EXPECT_EQ((*rows)[2].name, "scoped");
  EXPECT_EQ((*rows)[2].count, 1u);
}

TEST(ProfileTable, RowFiguresAreMillisecondsAndMicroseconds) {
  struct Case {
    std::uint64_t count;
    std::uint64_t total_ns, max_ns;
    ProfileFigures want;
  };
  // A count of 0 must give zeros, not a division by zero. In the second row 10,000,000 ns over 4
  // runs is 2,500,000 ns, or 2500 µs.
  const Case cases[] = {
      {0, 0, 0, {0, 0, 0}},
      {4, 10'000'000, 7'500'000, {10.0, 2500.0, 7500.0}},
      {3, 1'000, 999, {0.001, 1000.0 / 3 / 1000, 0.999}},
  };
  for (const Case& c : cases) {
    const ProfileFigures f = profile_row_figures({.name = "x", .count = c.count, .total_ns = c.total_ns, .max_ns = c.max_ns});
    EXPECT_DOUBLE_EQ(f.total_ms, c.want.total_ms) << c.count;
    EXPECT_DOUBLE_EQ(f.avg_us, c.want.avg_us) << c.count;
    EXPECT_DOUBLE_EQ(f.max_us, c.want.max_us) << c.count;
  }
}

}  // namespace
}  // namespace quorin::base
