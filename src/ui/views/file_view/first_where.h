#pragma once

#include <cstddef>

namespace quorin::ui {

// The first index of [lo, hi) for which `pred` holds, pred being false and
// then true along the range; hi when it never holds.
template <typename Pred>
std::size_t first_where(std::size_t lo, std::size_t hi, Pred pred) {
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (pred(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

template <typename Pred>
std::size_t first_where(std::size_t n, Pred pred) {
  return first_where(0, n, pred);
}

}  // namespace quorin::ui
