/*
 * Turns file times into local date texts and into packed ages. A timestamp goes from FileTime to
 * whole UTC seconds, is shifted by the local offset of that instant, and is then split into date
 * and time by integer arithmetic. An age counts elapsed seconds below one day and local calendar
 * days from there on. Sums and differences saturate, so extreme times end at the limits of the
 * range and do not overflow.
 */
#include "fs/rows/time_texts.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/saturating.h"
#include "fs/rows/day_math.h"

namespace quorin::fs {

namespace {

std::int64_t saturating_sub(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_sub_overflow(a, b, &out)) {
    // Subtracting a negative number can only overflow upwards, and a positive one only downwards.
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return out;
}

// The local second count of an instant: its UTC seconds plus the offset in
// force at that very instant, so times on either side of a daylight-saving
// change each read their own wall-clock time.
std::int64_t local_seconds(std::int64_t utc) { return base::saturating_add(utc, local_utc_offset_at(utc).value_or(0)); }

std::string date_and_minutes(const CivilTime& c) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute);
}

}  // namespace

std::int64_t unix_seconds(FileTime time) {
  // Seconds are floored with a positive nanosecond part; truncating the
  // magnitude moves a negative time with nanoseconds one second up.
  if (time.seconds < 0 && time.nanoseconds > 0) return time.seconds + 1;
  return time.seconds;
}

CivilTime civil_from_secs(std::int64_t seconds) {
  const std::int64_t days = floor_div(seconds, kSecondsPerDay);
  // Floored days keep this in 0..86399 before 1970 too: second -1 is day -1 with 86399 left, thus
  // 23:59 on 1969-12-31.
  const std::int64_t of_day = seconds - days * kSecondsPerDay;
  // Days to a civil date over 400-year eras that start on March 1st.
  const std::int64_t z = days + 719468;
  const std::int64_t era = floor_div(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365, which gives a year of 0..399 within the era.
  // For 1970-01-01, doe is 135080 and this is (135080 - 92 + 3 - 0) / 365 = 369.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, so a leap day falls at the end of the year and the lengths
  // follow a pattern of 153 days per five months. Day 306 gives month 10, which is January.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year that began in March, so they belong to the next civil year:
  // 369 + 1600 + 1 = 1970.
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return CivilTime{
      .year = static_cast<std::int32_t>(year),
      .month = static_cast<std::uint8_t>(month),
      .day = static_cast<std::uint8_t>(day),
      .hour = static_cast<std::uint8_t>(of_day / 3600),
      .minute = static_cast<std::uint8_t>((of_day % 3600) / 60),
  };
}

// Gives no value when the C library cannot represent the instant as a local date; local_seconds
// then falls back to UTC.
std::optional<std::int64_t> local_utc_offset_at(std::int64_t unix_seconds) {
  const time_t t = static_cast<time_t>(unix_seconds);
  struct tm local {};
  if (localtime_r(&t, &local) == nullptr) return std::nullopt;
  return static_cast<std::int64_t>(local.tm_gmtoff);
}

std::optional<std::int64_t> local_utc_offset() { return local_utc_offset_at(static_cast<std::int64_t>(::time(nullptr))); }

std::string format_timestamp(std::optional<FileTime> time) {
  // A missing time and one before 1970 both read "-"; second 0 is still formatted.
  if (!time || time->seconds < 0) return "-";
  return date_and_minutes(civil_from_secs(local_seconds(unix_seconds(*time))));
}

AgeText AgeText::make(AgeUnit unit, std::uint32_t first, std::uint8_t second) {
  // Packs the age into one number: `first` in the low 32 bits, `second` in the next 8 and the unit
  // above them.
  return AgeText{(static_cast<std::uint64_t>(unit) << 40) | (static_cast<std::uint64_t>(second) << 32) | first};
}

AgeText relative_age(std::int64_t then, std::int64_t now, std::int64_t then_utc_offset, std::int64_t now_utc_offset) {
  constexpr std::uint32_t kMax32 = std::numeric_limits<std::uint32_t>::max();
  const std::int64_t d = saturating_sub(now, then);
  // A time in the future gives a negative difference and also counts as now.
  if (d < 60) return AgeText::make(AgeUnit::Now, 0);
  if (d < 3600) return AgeText::make(AgeUnit::Minutes, static_cast<std::uint32_t>(d / 60));
  if (d < kSecondsPerDay) {
    return AgeText::make(AgeUnit::Hours, static_cast<std::uint32_t>(d / 3600), static_cast<std::uint8_t>((d % 3600) / 60));
  }
  const std::int64_t now_day = floor_div(base::saturating_add(now, now_utc_offset), kSecondsPerDay);
  const std::int64_t then_day = floor_div(base::saturating_add(then, then_utc_offset), kSecondsPerDay);
  // Counts midnights, not spans of 24 hours: Monday 23:00 to Wednesday 01:00 is 2 days. At least
  // 1, since on a 25-hour day more than 24 hours can pass within one date.
  const std::int64_t days = std::max<std::int64_t>(saturating_sub(now_day, then_day), 1);
  if (days < 30) return AgeText::make(AgeUnit::Days, static_cast<std::uint32_t>(days));
  const double months_f = std::floor(static_cast<double>(days) / 30.44);
  const auto months = static_cast<std::uint32_t>(std::clamp(months_f, 0.0, static_cast<double>(kMax32)));
  // 365 days give 11 months and stay below; 366 give 12 and become 1 year.
  if (months > 11) {
    const double years = std::floor(static_cast<double>(days) / 365.25);
    return AgeText::make(AgeUnit::Years, static_cast<std::uint32_t>(std::clamp(years, 1.0, static_cast<double>(kMax32))));
  }
  const double weeks = std::clamp(std::round(static_cast<double>(days) / 7.0), 4.0, 52.0);
  // 30 days floor to 0 months, so the month count is raised to 1, next to 4 weeks. The clamp to 52
  // lets the weeks fit the 8-bit field.
  return AgeText::make(AgeUnit::Months, std::max<std::uint32_t>(months, 1), static_cast<std::uint8_t>(weeks));
}

}  // namespace quorin::fs
