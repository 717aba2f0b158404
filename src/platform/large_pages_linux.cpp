#include "platform/process/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace quorin::platform {

void advise_large_pages(void* start, std::size_t bytes) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (begin + bytes) & ~(kLargePage - 1);
  if (start == nullptr || last <= first) return;
  // Advice only: where it is refused the buffer keeps its ordinary pages.
  ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace quorin::platform
