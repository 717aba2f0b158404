#pragma once

#include <archive_entry.h>

#include <algorithm>
#include <cstdint>

namespace quorin::fs {

// The entry's size as the archive states it; an unknown (negative) size is 0.
inline std::uint64_t entry_size(archive_entry* entry) {
  return static_cast<std::uint64_t>(std::max<la_int64_t>(archive_entry_size(entry), 0));
}

}  // namespace quorin::fs
