#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_time.h"

namespace quorin::fs {

// An item the merged Trash lists, as it is now: the item itself is
// examined, never what a symbolic link points to, so a link to a folder is
// no folder and its size is the link's own.
struct TrashItemInfo {
  std::string path;                          // where it lies in the Trash
  std::optional<std::string> put_back_path;  // where it came from, when recorded
  base::FileTime modified;
  std::uint64_t size = 0;  // a folder's own entry, not its content
  bool is_folder = false;
  bool operator==(const TrashItemInfo&) const = default;
};

// None for a location that is no item in the Trash and for an item that can
// no longer be examined (gone since it was listed, no permission).
std::optional<TrashItemInfo> trash_item_info(std::string_view location);

}  // namespace quorin::fs
