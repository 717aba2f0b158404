/*
 * Shortens age texts for narrow columns and works out when a shown age next needs repainting.
 * Times are added with saturation, so extreme timestamps stick at the limits instead of
 * overflowing.
 */
#include "fs/rows/age_schedule.h"

#include <algorithm>
#include <cstdint>

#include "base/saturating.h"
#include "fs/rows/age_ramp.h"
#include "fs/rows/day_math.h"

namespace quorin::fs {
std::optional<AgeText> shorter_age_text(AgeText age) {
  switch (age.unit()) {
    case AgeUnit::Hours: {
      if (age.second() == 0) return std::nullopt;
      // 23 hours 30 minutes rounds to 24 and becomes 1 day, while 23 hours 29 minutes stays at 23
      // hours.
      const std::uint32_t hours = age.first() + (age.second() >= 30 ? 1U : 0U);
      return hours >= 24 ? AgeText::make(AgeUnit::Days, 1) : AgeText::make(AgeUnit::Hours, hours);
    }
    case AgeUnit::Months: return AgeText::make(AgeUnit::Weeks, std::max<std::uint32_t>(age.second(), 4U));
    default: return std::nullopt;
  }
}

std::int64_t age_repaint_time(std::int64_t mtime, std::int64_t now, std::int64_t utc_offset, AgeText shown,
                              bool stepped) {
  // INT64_MIN cannot be negated, so INT64_MAX stands in for it. An mtime in the future gives age
  // 0.
  const std::int64_t age = std::max<std::int64_t>(base::saturating_add(now, mtime == INT64_MIN ? INT64_MAX : -mtime), 0);
  std::int64_t at = 0;
  if (static_cast<std::uint8_t>(shown.unit()) >= static_cast<std::uint8_t>(AgeUnit::Days)) {
    // The day is counted in local time and the offset taken off again: now = 100000 with offset
    // 3600 is in day 1, so the result is 172800 - 3600 = 169200.
    const std::int64_t next_day = floor_div(base::saturating_add(now, utc_offset), kSecondsPerDay) + 1;
    at = base::saturating_add(next_day * kSecondsPerDay, -utc_offset);
  } else {
    // An age of 125 seconds gives mtime + 120 + 60. For an mtime in the future, min picks now, so
    // the repaint comes a minute from now.
    at = base::saturating_add(base::saturating_add(std::min(now, mtime), age - age % 60), 60);
  }
  if (stepped) {
    for (const std::int64_t hours : age_step_hours) {
      const std::int64_t boundary = base::saturating_add(mtime, hours * 3600);
      // The boundaries ascend, so the first one after now is the nearest and the search can stop.
      if (boundary > now) {
        at = std::min(at, boundary);
        break;
      }
    }
  }
  return at;
}

}  // namespace quorin::fs
