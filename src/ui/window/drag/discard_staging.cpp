/*
 * Deletes a staging folder depth first, working through directory descriptors so that names are
 * resolved inside the folder already opened. Failures are not reported, so whatever cannot be
 * removed stays behind.
 */
#include "ui/window/drag/discard_staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "base/log.h"

namespace quorin::ui {

namespace {

int open_folder_at(int parent, const char* name) {
  return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

void remove_children_at(int dir) {
  // closedir closes the descriptor it was given, so the listing runs on a duplicate and dir stays
  // usable for the deletions.
  const int listing = ::dup(dir);
  if (listing < 0) return;
  DIR* d = ::fdopendir(listing);
  if (d == nullptr) {
    ::close(listing);
    return;
  }
  // Names are gathered before anything is deleted, because changing a directory while readdir
  // walks it may or may not affect what it returns.
  std::vector<std::pair<std::string, bool>> entries;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st{};
    // Without following, a link to a folder counts as a non-folder and is itself unlinked.
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.emplace_back(name, S_ISDIR(st.st_mode));
  }
  ::closedir(d);
  for (const auto& [name, is_folder] : entries) {
    if (is_folder) {
      const int child = open_folder_at(dir, name.c_str());
      if (child >= 0) {
        remove_children_at(child);
        ::close(child);
      }
      ::unlinkat(dir, name.c_str(), AT_REMOVEDIR);
    } else {
      ::unlinkat(dir, name.c_str(), 0);
    }
  }
}

}  // namespace

void remove_tree_no_follow(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir >= 0) {
    remove_children_at(dir);
    ::close(dir);
  }
  // rmdir reports ENOTDIR for a link or a plain file, which is then unlinked.
  if (::rmdir(folder.c_str()) != 0 && errno == ENOTDIR) ::unlink(folder.c_str());
}

void discard_staging(const std::optional<std::string>& staging_folder, std::string_view reason) {
  if (!staging_folder) return;
  base::log_warn("[quorin::ui::drag::file_drag] 拖入：丢弃 staging " + *staging_folder + "（" + std::string(reason) +
                 "）");
  remove_tree_no_follow(*staging_folder);
}

}  // namespace quorin::ui
