#include "fs/tabs/tab_serial.h"

#include <atomic>

namespace quorin::fs {

std::uint64_t next_tab_serial() {
  static std::atomic<std::uint64_t> counter{1};
  return counter.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace quorin::fs
