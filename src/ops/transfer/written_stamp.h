#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quorin::ops {

// What a copy looked like when its job had written it, so that undo deletes
// only what is still the job's own work. For a folder the sizes, the count
// of entries and the newest modification time cover its whole tree, so a
// file changed, added or removed anywhere below shows.
struct WrittenStamp {
  dev_t device = 0;
  ino_t inode = 0;
  std::uint64_t size = 0;
  std::uint64_t entries = 0;
  std::int64_t newest_modified_ns = 0;
  bool operator==(const WrittenStamp&) const = default;
};

// The stamp of the item at `path` (a link not followed); none when it
// cannot be read.
std::optional<WrittenStamp> written_stamp_of(const std::filesystem::path& path);

}  // namespace quorin::ops
