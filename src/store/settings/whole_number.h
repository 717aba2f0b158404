#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace quorin::store {

// A float as the stores write sizes: rounded half away from zero, saturated
// at the limits of a 64-bit integer, not-a-number as 0.
inline std::int64_t whole_number(float value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::round(static_cast<double>(value));
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (rounded >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (rounded < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

}  // namespace quorin::store
