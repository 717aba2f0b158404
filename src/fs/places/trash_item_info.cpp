/*
 * Splits a Trash item's location into the item's path and its origin, then reads the item's
 * present metadata from disk to complete the result.
 */
#include "fs/places/trash_item_info.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "fs/locations/location.h"

namespace quorin::fs {

std::optional<TrashItemInfo> trash_item_info(std::string_view location) {
  std::optional<TrashItemParts> parts = parse_trash_item_location(location);
  if (!parts) return std::nullopt;
  struct stat st {};
  // Because the link itself is examined, a symbolic link whose target is gone still yields an
  // item.
  if (::fstatat(AT_FDCWD, parts->item.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return TrashItemInfo{
      .path = std::move(parts->item),
      .put_back_path = std::move(parts->origin),
      .modified = {.seconds = st.st_mtim.tv_sec, .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)},
      .size = static_cast<std::uint64_t>(st.st_size),
      .is_folder = S_ISDIR(st.st_mode),
  };
}

}  // namespace quorin::fs
