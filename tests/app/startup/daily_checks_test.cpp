#include "app/startup/daily_checks.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace quorin::app {
namespace {

constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(DailyChecks, OnlyTermsVersionThreeOrLaterLetThemRun) {
  EXPECT_FALSE(terms_allow_daily_checks(0));
  EXPECT_FALSE(terms_allow_daily_checks(2));
  EXPECT_TRUE(terms_allow_daily_checks(3));
}

TEST(DailyChecks, UpdateCheckIsDueOnceADayAndNeverForAClockSetBack) {
  struct Row {
    bool on;
    std::int64_t last;
    bool due;
  };
  for (const auto& [on, last, due] : {
           Row{true, 0, true},                           // never checked
           Row{false, 0, false},                         // switched off
           Row{true, kNow - kDaySeconds, true},          // exactly a day
           Row{true, kNow - kDaySeconds + 1, false},     // a second short
           Row{true, kNow + kHour, false},               // clock set back an hour
           Row{true, kNow + 2 * kDaySeconds, false},     // clock set back days: still not
           Row{true, kMin, true},                        // an edited file: no overflow
           Row{true, kMax, false},
       }) {
    EXPECT_EQ(update_check_due(on, last, kNow), due) << on << ' ' << last;
  }
}

TEST(DailyChecks, DoNotTrackRefusesOnlyForNonEmptyTextOtherThanZero) {
  struct Row {
    std::optional<std::string> value;
    bool refuses;
  };
  for (const auto& [value, refuses] : {
           Row{std::nullopt, false},
           Row{"", false},          // set but empty
           Row{" \t ", false},      // blanks only
           Row{" 0 ", false},       // zero with blanks around it
           Row{"0", false},
           Row{"1", true},
           Row{"yes", true},
           Row{"false", true},      // any other text refuses, even "false"
           Row{"00", true},
           Row{"\xFF", false},      // not valid text: as if not set
       }) {
    EXPECT_EQ(do_not_track_set(value), refuses) << '"' << value.value_or("<unset>") << '"';
    EXPECT_EQ(usage_ping_due(true, value, 0, kNow), !refuses) << '"' << value.value_or("<unset>") << '"';
  }
}

TEST(DailyChecks, UsagePingWaitsADayEitherWayOfTheLastPing) {
  struct Row {
    bool telemetry;
    std::int64_t last;
    bool due;
  };
  for (const auto& [telemetry, last, due] : {
           Row{true, 0, true},
           Row{false, 0, false},
           Row{true, kNow - kDaySeconds, true},
           Row{true, kNow - kHour, false},
           Row{true, kNow + kHour, false},               // clock set back within a day
           Row{true, kNow + kDaySeconds, true},          // set back by a day or more
           Row{true, kMin, true},                        // an edited file: no overflow
           Row{true, kMax, true},
       }) {
    EXPECT_EQ(usage_ping_due(telemetry, std::nullopt, last, kNow), due) << telemetry << ' ' << last;
  }
}

TEST(DailyChecks, ThePreviousVersionIsOnlyAnOtherVersion) {
  EXPECT_EQ(previous_ping_version(""), std::nullopt);
  EXPECT_EQ(previous_ping_version("0.24.2"), std::nullopt);
  EXPECT_EQ(previous_ping_version("0.24.1"), "0.24.1");
}

}  // namespace
}  // namespace quorin::app
