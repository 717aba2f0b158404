#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace quorin::base {

// Keeps a value within [low, high], where an upper bound below the lower
// one is raised to it: "within 0 and rows - 11" of a list shorter than
// that simply stays at 0. A value that is not a number counts as the lower
// bound, and one beyond the limit acts as the limit.
template <typename T>
constexpr T bounded_clamp(T value, T low, T high) {
  if constexpr (std::floating_point<T>) {
    if (std::isnan(value)) return low;
  }
  return std::clamp(value, low, std::max(low, high));
}

}  // namespace quorin::base
