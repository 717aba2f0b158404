#include "platform/process/process_memory.h"

#include <unistd.h>

#include <fstream>

namespace quorin::platform {

std::optional<std::uint64_t> resident_memory_bytes() {
  // statm: total program size, then the resident set, both in pages.
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size_pages = 0;
  std::uint64_t resident_pages = 0;
  if (!(statm >> size_pages >> resident_pages)) return std::nullopt;
  const long page = ::sysconf(_SC_PAGESIZE);
  if (page <= 0) return std::nullopt;
  return resident_pages * static_cast<std::uint64_t>(page);
}

}  // namespace quorin::platform
