#include "fs/rows/time_texts.h"

#include <gtest/gtest.h>

#include <time.h>

#include "support/env_guard.h"

namespace quorin::fs {
namespace {

// Pins the local zone for one test and puts the old one back afterwards.
class ZoneGuard {
 public:
  explicit ZoneGuard(const std::string& tz) {
    env_.set("TZ", tz);
    tzset();
  }

 private:
  struct Reread {
    ~Reread() { tzset(); }
  };
  Reread reread_;  // destroyed after env_ has restored TZ
  quorin::testing::EnvGuard env_;
};

// Central European time as a POSIX rule, so no zone database is needed:
// UTC+1 in winter, UTC+2 from the last Sunday of March to the last of October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

constexpr std::int64_t k20240307_090533 = 1709802333;
constexpr std::int64_t k20240115_1200 = 1705320000;
constexpr std::int64_t k20240701_1200 = 1719835200;

FileTime at(std::int64_t seconds, std::uint32_t nanos = 0) { return FileTime{seconds, nanos}; }

TEST(FormatTimestamp, UtcZone) {
  ZoneGuard zone("UTC0");
  EXPECT_EQ(format_timestamp(at(k20240307_090533)), "2024-03-07 09:05");
  EXPECT_EQ(format_timestamp(at(0)), "1970-01-01 00:00");
  EXPECT_EQ(format_timestamp(std::nullopt), "-");
  EXPECT_EQ(format_timestamp(at(-86400)), "-");  // 1969-12-31
}

TEST(FormatTimestamp, EachInstantInItsOwnOffset) {
  ZoneGuard zone(kCentralEurope);
  EXPECT_EQ(format_timestamp(at(0)), "1970-01-01 01:00");
  // Winter and summer times are each shown with the offset in force then,
  // whatever the offset is today.
  EXPECT_EQ(format_timestamp(at(k20240115_1200)), "2024-01-15 13:00");
  EXPECT_EQ(format_timestamp(at(k20240701_1200)), "2024-07-01 14:00");
  EXPECT_EQ(local_utc_offset_at(k20240115_1200), 3600);
  EXPECT_EQ(local_utc_offset_at(k20240701_1200), 7200);
}

TEST(CivilFromSecs, ProlepticGregorianDates) {
  EXPECT_EQ(civil_from_secs(0), (CivilTime{1970, 1, 1, 0, 0}));
  EXPECT_EQ(civil_from_secs(-1), (CivilTime{1969, 12, 31, 23, 59}));
  EXPECT_EQ(civil_from_secs(-11670998400), (CivilTime{1600, 2, 29, 0, 0}));
  EXPECT_EQ(civil_from_secs(4107542400 - 60), (CivilTime{2100, 2, 28, 23, 59}));  // 2100 is no leap year
  EXPECT_EQ(unix_seconds(at(-2, 500000000)), -1);
  EXPECT_EQ(unix_seconds(at(5, 999999999)), 5);
}

TEST(RelativeAge, UnitsAndCalendarDays) {
  const std::int64_t now = 1710030600;  // 2024-03-10 00:30 UTC
  struct Case {
    std::int64_t then;
    AgeText age;
  };
  const Case cases[] = {
      {now - 59, AgeText::make(AgeUnit::Now, 0)},
      {now + 3600, AgeText::make(AgeUnit::Now, 0)},
      {now - 61, AgeText::make(AgeUnit::Minutes, 1)},
      {now - (2 * 3600 + 5 * 60), AgeText::make(AgeUnit::Hours, 2, 5)},
      // 25 hours back from 00:30 crosses two midnights.
      {now - 25 * 3600, AgeText::make(AgeUnit::Days, 2)},
      {now - 40 * 86400, AgeText::make(AgeUnit::Months, 1, 6)},
      {now - 400 * 86400, AgeText::make(AgeUnit::Years, 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(relative_age(c.then, now, 0, 0), c.age) << now - c.then;
  // 25 hours back from 23:30 crosses one midnight.
  const std::int64_t late = 1710113400;  // 2024-03-10 23:30 UTC
  EXPECT_EQ(relative_age(late - 25 * 3600, late, 0, 0), AgeText::make(AgeUnit::Days, 1));
  // In UTC+1 the same instants are 01:30 and 00:30 the day before: one midnight.
  EXPECT_EQ(relative_age(now - 25 * 3600, now, 3600, 3600), AgeText::make(AgeUnit::Days, 1));
}

}  // namespace
}  // namespace quorin::fs
