#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "platform/files/trash.h"
#include "support/env_guard.h"

namespace {

// What the C library makes of the same local wall-clock time, for comparison.
std::int64_t local_seconds(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

TEST(TrashDeletionDate, ReadsLocalTimeOnBothSidesOfASummerTimeChange) {
  quorin::testing::EnvGuard env;
  env.set("TZ", "Europe/Berlin");
  ::tzset();
  struct Case {
    const char* text;
    int year, month, day, hour, minute, second;
  };
  // Winter, summer, the hours around the spring change, and the same hour
  // read again after other hours (the per-hour memo must not mix them up).
  const Case cases[] = {
      {"2024-01-15T12:00:00", 2024, 1, 15, 12, 0, 0},   {"2024-07-15T12:30:05", 2024, 7, 15, 12, 30, 5},
      {"2024-03-31T01:59:59", 2024, 3, 31, 1, 59, 59}, {"2024-03-31T03:00:00", 2024, 3, 31, 3, 0, 0},
      {"2024-10-27T04:10:00", 2024, 10, 27, 4, 10, 0}, {"2024-01-15T12:45:00", 2024, 1, 15, 12, 45, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = quorin::platform::parse_deletion_date(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, local_seconds(c.year, c.month, c.day, c.hour, c.minute, c.second)) << c.text;
  }
  EXPECT_EQ(*quorin::platform::parse_deletion_date("2024-07-15T12:00:00") -
                *quorin::platform::parse_deletion_date("2024-01-15T12:00:00"),
            (182 * 24 - 1) * 3600);
}

TEST(TrashDeletionDate, RefusesMalformedText) {
  for (const char* text : {"", "2024-13-01T00:00:00", "2024-01-01 00:00:00", "2024-01-01T24:00:00", "20240101T000000"}) {
    EXPECT_FALSE(quorin::platform::parse_deletion_date(text).has_value()) << text;
  }
}

}  // namespace
