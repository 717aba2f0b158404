/*
 * Turns the paths stored for a tag into listing entries. The paths are copied out of the tag store
 * first and examined on disk afterwards, so no file-system call runs inside the store's read
 * callback.
 */
#include "fs/places/tag_folder.h"

#include <sys/stat.h>

#include "fs/locations/location.h"
#include "fs/rows/entry_order.h"
#include "store/tags/shared_tags.h"

namespace quorin::fs {

std::vector<DirEntry> list_tag_location(std::uint32_t tag_id, const ListingServices& services) {
  const std::vector<std::string> paths =
      store::read_tags([&](const store::TagStore& tags) { return store::paths_with_tag(tags, tag_id); });
  std::vector<DirEntry> entries;
  entries.reserve(paths.size());
  for (const std::string& path : paths) {
    struct stat st {};
    // stat follows links, so a link to a folder becomes a folder entry, and a dangling link fails
    // here and is dropped like a deleted path.
    if (::stat(path.c_str(), &st) != 0) continue;
    DirEntry entry;
    entry.is_folder = S_ISDIR(st.st_mode);
    entry.name = file_name_of(path);
    entry.path = path;
    entry.kind_text = services.kind_text(path, entry.is_folder);
    entry.modified = FileTime{.seconds = st.st_mtim.tv_sec, .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
    entry.size = static_cast<std::uint64_t>(st.st_size);
    entry.count_state = entry.is_folder ? kCountPending : kNothingToCount;
    entries.push_back(std::move(entry));
  }
  sort_folders_first(entries, services);
  return entries;
}

}  // namespace quorin::fs
