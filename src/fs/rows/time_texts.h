#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fs/listing/dir_entry.h"

namespace quorin::fs {

// A calendar date and clock time, without a zone.
struct CivilTime {
  std::int32_t year = 1970;
  std::uint8_t month = 1;   // 1-12
  std::uint8_t day = 1;     // 1-31
  std::uint8_t hour = 0;    // 0-23
  std::uint8_t minute = 0;  // 0-59
  bool operator==(const CivilTime&) const = default;
};

// The time as whole seconds since 1970, negative before it, truncated
// towards zero.
std::int64_t unix_seconds(FileTime time);

// The proleptic Gregorian date and time of a second count since 1970.
CivilTime civil_from_secs(std::int64_t seconds);

// The local zone's offset from UTC in seconds at the given instant (which
// differs across daylight-saving changes); none when the system cannot
// convert the instant.
std::optional<std::int64_t> local_utc_offset_at(std::int64_t unix_seconds);
// The offset at the present moment.
std::optional<std::int64_t> local_utc_offset();

// "2024-03-07 09:05" in the local time of that instant; "-" for an absent
// time or one before 1970.
std::string format_timestamp(std::optional<FileTime> time);

// How long ago something changed, packed for the Age column: the unit in
// bits 40 and up, a second number in bits 32-39, the first in bits 0-31.
enum class AgeUnit : std::uint8_t {
  Now = 0,
  Minutes = 1,  // first = minutes
  Hours = 2,    // first = hours, second = minutes
  Days = 3,     // first = calendar days
  Weeks = 4,    // not produced here
  Months = 5,   // first = months, second = whole weeks
  Years = 6,    // first = years
};

struct AgeText {
  std::uint64_t packed = 0;

  static AgeText make(AgeUnit unit, std::uint32_t first, std::uint8_t second = 0);
  AgeUnit unit() const { return static_cast<AgeUnit>(packed >> 40); }
  std::uint8_t second() const { return static_cast<std::uint8_t>(packed >> 32); }
  std::uint32_t first() const { return static_cast<std::uint32_t>(packed); }
  bool operator==(const AgeText&) const = default;
};

// The age of `then` at `now` (both seconds since 1970). Calendar days are
// counted between local days, each instant shifted by the zone offset in
// force at that instant.
AgeText relative_age(std::int64_t then, std::int64_t now, std::int64_t then_utc_offset, std::int64_t now_utc_offset);

}  // namespace quorin::fs
