#include "ops/extract/remove_folder_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/unique_fd.h"
#include "ops/jobs/failure_reason.h"
#include "ops/items/folder_names.h"
#include "ops/items/open_folder_at.h"

namespace quorin::ops {
namespace {

bool holds_folders_only(int dir_fd, int depth) {
  if (depth >= kMaxTreeDepth) return false;
  const auto names = names_in_folder(dir_fd);
  if (!names) return false;
  for (const std::string& name : *names) {
    struct stat st {};
    if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) return false;
    const base::UniqueFd child = open_folder_at(dir_fd, name);
    if (!child.valid() || !holds_folders_only(child.get(), depth + 1)) return false;
  }
  return true;
}

// Folders only: an item that appeared since the check keeps its folder
// (removing a folder that is not empty fails).
void remove_folders_below(int dir_fd, int depth) {
  if (depth >= kMaxTreeDepth) return;
  const auto names = names_in_folder(dir_fd);
  if (!names) return;
  for (const std::string& name : *names) {
    if (const base::UniqueFd child = open_folder_at(dir_fd, name); child.valid()) {
      remove_folders_below(child.get(), depth + 1);
    }
    ::unlinkat(dir_fd, name.c_str(), AT_REMOVEDIR);
  }
}

}  // namespace

bool remove_folder_tree_without_files(const std::filesystem::path& folder) {
  const auto open_folder = [&] {
    return base::UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  };
  // Each pass opens the folder afresh: a listing leaves the descriptor's
  // read position at the end.
  if (const base::UniqueFd checked = open_folder(); !checked.valid() || !holds_folders_only(checked.get(), 0)) return false;
  if (const base::UniqueFd emptied = open_folder(); emptied.valid()) remove_folders_below(emptied.get(), 0);
  return ::rmdir(folder.c_str()) == 0;
}

}  // namespace quorin::ops
