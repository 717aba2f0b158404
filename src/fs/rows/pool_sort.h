#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/pool_assist.h"
#include "base/worker_pool.h"

namespace quorin::fs {

namespace pool_sort_detail {
inline constexpr std::size_t kSortHelpers = 7;
inline constexpr std::size_t kSortBuckets = 64;
inline constexpr std::size_t kSortSamplesPerBucket = 16;
inline constexpr std::size_t kSortBlock = 4096;
}  // namespace pool_sort_detail

// Sorts records with the stats pool's threads helping: splits them into
// buckets of about equal size at splitters taken from an even sample, then
// sorts the buckets side by side. The records must all be different under
// `less` (an index breaking ties does it), so names sharing long beginnings
// still spread over the buckets.
template <class Record, class Less>
void sort_with_pool_help(std::vector<Record>& records, const Less& less) {
  using namespace pool_sort_detail;
  const std::size_t count = records.size();
  if (count < kSortBuckets) {
    std::ranges::sort(records, less);
    return;
  }
  const std::size_t step = std::max<std::size_t>(1, count / (kSortBuckets * kSortSamplesPerBucket));
  std::vector<Record> sample;
  for (std::size_t i = step / 2; i < count; i += step) sample.push_back(records[i]);
  std::ranges::sort(sample, less);
  std::vector<Record> splitters;
  for (std::size_t b = 1; b < kSortBuckets; ++b) splitters.push_back(sample[b * sample.size() / kSortBuckets]);

  std::vector<std::uint8_t> bucket_of(count);
  base::run_with_pool_help(base::stats_pool(), kSortHelpers, count, kSortBlock, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      bucket_of[i] = static_cast<std::uint8_t>(std::ranges::upper_bound(splitters, records[i], less) - splitters.begin());
    }
  });
  std::array<std::size_t, kSortBuckets + 1> starts{};
  for (const std::uint8_t b : bucket_of) ++starts[b + 1];
  for (std::size_t b = 0; b < kSortBuckets; ++b) starts[b + 1] += starts[b];
  std::vector<Record> bucketed(count);
  std::array<std::size_t, kSortBuckets> next{};
  std::copy_n(starts.begin(), kSortBuckets, next.begin());
  for (std::size_t i = 0; i < count; ++i) bucketed[next[bucket_of[i]]++] = records[i];
  base::run_with_pool_help(base::stats_pool(), kSortHelpers, kSortBuckets, 1, [&](std::size_t first, std::size_t last) {
    for (std::size_t b = first; b < last; ++b) {
      std::sort(bucketed.begin() + static_cast<std::ptrdiff_t>(starts[b]),
                bucketed.begin() + static_cast<std::ptrdiff_t>(starts[b + 1]), less);
    }
  });
  records.swap(bucketed);
}

}  // namespace quorin::fs
