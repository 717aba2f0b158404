#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace quorin::bench {

// The median time of `runs` calls of `work`, in microseconds.
template <typename Work>
double median_us(int runs, Work&& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (times.empty()) return 0.0;
  std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
  return times[times.size() / 2];
}

}  // namespace quorin::bench
