#pragma once

#include <cstdint>

namespace quorin::fs {

inline constexpr std::int64_t kSecondsPerDay = 86400;

// a / b rounded towards negative infinity (times before 1970 fall on the
// day they belong to).
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace quorin::fs
