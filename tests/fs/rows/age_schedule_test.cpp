#include <gtest/gtest.h>

#include <limits>

#include "fs/rows/age_schedule.h"

namespace quorin::fs {
namespace {

TEST(AgeSchedule, ShorterFormsForNarrowColumns) {
  using U = AgeUnit;
  const struct {
    AgeText in;
    std::optional<AgeText> out;
  } cases[] = {
      {AgeText::make(U::Hours, 23, 59), AgeText::make(U::Days, 1)},
      {AgeText::make(U::Hours, 5, 29), AgeText::make(U::Hours, 5)},
      {AgeText::make(U::Hours, 5, 30), AgeText::make(U::Hours, 6)},
      {AgeText::make(U::Hours, 5, 0), std::nullopt},
      {AgeText::make(U::Months, 1, 5), AgeText::make(U::Weeks, 5)},
      {AgeText::make(U::Months, 1, 2), AgeText::make(U::Weeks, 4)},
      {AgeText::make(U::Days, 3), std::nullopt},
      {AgeText::make(U::Now, 0), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(shorter_age_text(c.in), c.out) << c.in.packed;
}

TEST(AgeSchedule, RepaintAtTheNextMinuteOrMidnight) {
  const std::int64_t day = 20000 * 86400LL;  // a UTC midnight
  const std::int64_t now = day + 3600;       // 01:00
  // Under a minute old: the text turns into "1m" at mtime + 60.
  EXPECT_EQ(age_repaint_time(now - 59, now, 0, AgeText::make(AgeUnit::Now, 0), false), now + 1);
  EXPECT_EQ(age_repaint_time(now - 30, now, 0, AgeText::make(AgeUnit::Now, 0), false), now + 30);
  // Minutes and hours step at whole minutes of the age.
  EXPECT_EQ(age_repaint_time(now - 150, now, 0, AgeText::make(AgeUnit::Minutes, 2), false), now + 30);
  // A time in the future counts as age 0: checked again in a minute.
  EXPECT_EQ(age_repaint_time(now + 500, now, 0, AgeText::make(AgeUnit::Now, 0), false), now + 60);
  // Days change at the next local midnight, in the local zone.
  EXPECT_EQ(age_repaint_time(now - 3 * 86400, now, 0, AgeText::make(AgeUnit::Days, 3), false), day + 86400);
  EXPECT_EQ(age_repaint_time(now - 3 * 86400, now, 7200, AgeText::make(AgeUnit::Days, 3), false), day + 86400 - 7200);
  EXPECT_EQ(age_repaint_time(now - 3 * 86400, now, -7200, AgeText::make(AgeUnit::Days, 3), false), day + 7200);
}

TEST(AgeSchedule, SteppedMappingAddsTheNextBucketBoundary) {
  const std::int64_t day = 20000 * 86400LL;
  const std::int64_t now = day + 3600;
  // 30 h old: midnight (23 h ahead) comes before the one-week boundary.
  EXPECT_EQ(age_repaint_time(now - 30 * 3600, now, 0, AgeText::make(AgeUnit::Days, 2), true), day + 86400);
  // 167.5 h old: the one-week boundary is 30 min ahead, before midnight.
  const std::int64_t mtime = now - 167 * 3600 - 1800;
  EXPECT_EQ(age_repaint_time(mtime, now, 0, AgeText::make(AgeUnit::Days, 7), true), mtime + 168 * 3600);
}

TEST(AgeSchedule, ExtremeTimesDoNotWrap) {
  constexpr auto lo = std::numeric_limits<std::int64_t>::min();
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  const std::int64_t now = 1'700'000'000;
  EXPECT_GT(age_repaint_time(lo, now, 0, AgeText::make(AgeUnit::Years, 9), true), now);
  EXPECT_GT(age_repaint_time(hi, now, 0, AgeText::make(AgeUnit::Now, 0), true), now);
}

}  // namespace
}  // namespace quorin::fs
