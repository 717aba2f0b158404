#include "fs/rows/age_schedule.h"

#include <algorithm>
#include <cstdint>

#include "fs/rows/age_ramp.h"

namespace quorin::fs {
namespace {

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Extreme modification times must not overflow into a deadline in the past.
std::int64_t sat_add(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}

}  // namespace

std::optional<AgeText> shorter_age_text(AgeText age) {
  switch (age.unit()) {
    case AgeUnit::Hours: {
      if (age.second() == 0) return std::nullopt;
      const std::uint32_t hours = age.first() + (age.second() >= 30 ? 1U : 0U);
      return hours >= 24 ? AgeText::make(AgeUnit::Days, 1) : AgeText::make(AgeUnit::Hours, hours);
    }
    case AgeUnit::Months: return AgeText::make(AgeUnit::Weeks, std::max<std::uint32_t>(age.second(), 4U));
    default: return std::nullopt;
  }
}

std::int64_t age_repaint_time(std::int64_t mtime, std::int64_t now, std::int64_t utc_offset, AgeText shown,
                              bool stepped) {
  const std::int64_t age = std::max<std::int64_t>(sat_add(now, mtime == INT64_MIN ? INT64_MAX : -mtime), 0);
  std::int64_t at = 0;
  if (static_cast<std::uint8_t>(shown.unit()) >= static_cast<std::uint8_t>(AgeUnit::Days)) {
    at = sat_add((floor_div(sat_add(now, utc_offset), 86400) + 1) * 86400, -utc_offset);
  } else {
    at = sat_add(sat_add(std::min(now, mtime), age - age % 60), 60);
  }
  if (stepped) {
    for (const std::int64_t hours : age_step_hours) {
      const std::int64_t boundary = sat_add(mtime, hours * 3600);
      if (boundary > now) {
        at = std::min(at, boundary);
        break;
      }
    }
  }
  return at;
}

}  // namespace quorin::fs
