#pragma once

#include <atomic>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace quorin::ops {

// The failure of a folder's entries worked on out of order, on several
// threads: the one with the lowest index wins, which is the one a copy of
// the entries one by one would have stopped at. Entries after it need not
// be worked on. `note` may be called from any thread; `error` once they
// all finished.
class FirstFailure {
 public:
  explicit FirstFailure(std::size_t count) : errors_(count) {}

  // Whether entry `index` comes after a failure already seen.
  bool passed(std::size_t index) const { return index > first_.load(std::memory_order_relaxed); }

  void note(std::size_t index, std::error_code error) {
    errors_[index] = error;
    std::size_t seen = first_.load(std::memory_order_relaxed);
    while (index < seen && !first_.compare_exchange_weak(seen, index, std::memory_order_relaxed)) {
    }
  }

  std::optional<std::error_code> error() const {
    const std::size_t first = first_.load(std::memory_order_relaxed);
    if (first == kNone) return std::nullopt;
    return errors_[first];
  }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::vector<std::error_code> errors_;  // each slot written by one thread only
  std::atomic<std::size_t> first_{kNone};
};

}  // namespace quorin::ops
