#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/file_time.h"

namespace quorin::store {

// What a walk of a folder tree found.
struct DirStats {
  std::string path;
  std::uint64_t folders = 0;  // folders below it, recursively
  std::uint64_t files = 0;    // files below it
  std::uint64_t size = 0;     // bytes of those files
  bool complete = false;      // the walk ran to its end
  std::optional<base::FileTime> modified;  // the folder's own time when the walk started
  bool operator==(const DirStats&) const = default;
};

// One folder of the statistics cache: its statistics and when they were put
// there.
struct DirStatsRecord {
  DirStats stats;
  base::FileTime stored;
  bool operator==(const DirStatsRecord&) const = default;
};

}  // namespace quorin::store
