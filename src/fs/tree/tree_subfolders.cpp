/*
 * Reads folders for the tree and tells which items in them are sub-folders. A probe on a slow
 * volume answers yes unread; otherwise it puts items to the same test a listing uses, and stops at
 * the first match or at the item limit.
 */
#include "fs/tree/tree_subfolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "fs/locations/volume_kind.h"

namespace quorin::fs {

namespace {

bool is_slow_volume(std::string_view path) {
  const VolumeKind kind = volume_kind_cached(path);
  if (kind == VolumeKind::SlowerLocal || kind == VolumeKind::Network) return true;
  // The cloud check is reached only for kinds other than FastLocal and SlowLocal, so a SlowLocal
  // folder is read.
  return kind != VolumeKind::FastLocal && kind != VolumeKind::SlowLocal && is_cloud_storage_path(path);
}

}  // namespace

bool is_tree_subfolder(const TreeItem& item, bool include_hidden) {
  if (!include_hidden && item.name.starts_with('.')) return false;
  if (item.type != DT_UNKNOWN) return item.type == DT_DIR;
  struct stat st {};
  const std::string name(item.name);
  if (::fstatat(item.folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  return S_ISDIR(st.st_mode);
}

bool read_tree_folder(std::string_view folder, const std::function<bool(const TreeItem&)>& visit) {
  const std::string path(folder);
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  // On success the stream owns fd and closedir closes it; on failure fd is still ours to close.
  if (dir == nullptr) {
    ::close(fd);
    return false;
  }
  while (const dirent* item = ::readdir(dir)) {
    const std::string_view name(item->d_name);
    if (name == "." || name == "..") continue;
    if (!visit(TreeItem{.folder_fd = fd, .name = name, .type = item->d_type})) break;
  }
  ::closedir(dir);
  return true;
}

bool folder_has_subfolders(std::string_view path, bool include_hidden) {
  if (is_slow_volume(path)) return true;
  bool found = false;
  std::size_t seen = 0;
  read_tree_folder(path, [&](const TreeItem& item) {
    ++seen;
    // Item 2000 ends the probe with a yes whatever it is, while 1999 plain files answer no.
    if (seen >= kTreeProbeItemLimit || is_tree_subfolder(item, include_hidden)) {
      found = true;
      return false;
    }
    return true;
  });
  return found;
}

}  // namespace quorin::fs
