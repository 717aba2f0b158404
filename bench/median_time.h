#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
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

// Times a frame over 1,000 and over 100,000 items (`median_for` gives the
// median microseconds for a count), sets the counters us_1000, us_100000
// and ratio, and prints them for `what` with the goal of at most 1.2.
template <typename MedianFor>
void time_small_and_large(benchmark::State& state, const char* what, MedianFor&& median_for) {
  double small = 0.0;
  double large = 0.0;
  for (auto _ : state) {
    small = median_for(1000);
    large = median_for(100000);
  }
  const double ratio = small > 0.0 ? large / small : 0.0;
  state.counters["us_1000"] = small;
  state.counters["us_100000"] = large;
  state.counters["ratio"] = ratio;
  std::printf("%s: 1,000 items %.1f us, 100,000 items %.1f us, ratio %.2f (goal <= 1.2)\n", what, small, large, ratio);
}

}  // namespace quorin::bench
