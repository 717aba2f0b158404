/*
 * Hands out process-wide serial numbers from one atomic counter.
 */
#include "fs/tabs/tab_serial.h"

#include <atomic>

namespace quorin::fs {

namespace {

std::atomic<std::uint64_t>& serial_counter() {
  static std::atomic<std::uint64_t> counter{1};
  return counter;
}

}  // namespace

// `fetch_add` returns the value before the increment, so the first caller gets 1.
std::uint64_t next_tab_serial() { return serial_counter().fetch_add(1, std::memory_order_relaxed); }

std::uint64_t tab_serials_taken() { return serial_counter().load(std::memory_order_relaxed); }

}  // namespace quorin::fs
