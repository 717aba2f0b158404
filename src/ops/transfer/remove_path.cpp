/*
 * Deletes an entry and, for a folder, everything below it, depth first. Each level works by name
 * relative to its parent's open descriptor, so the path is resolved once, at the top. The first
 * error ends the walk, and what was deleted before it stays deleted.
 */
#include "ops/transfer/remove_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <vector>

#include "ops/jobs/failure_reason.h"
#include "ops/items/folder_names.h"
#include "ops/naming/sibling_name.h"
#include "base/unique_fd.h"

namespace quorin::ops {
namespace {

OpResult remove_below(int dir_fd, const std::string& name, int depth) {
  // Unlinking comes first, so a symbolic link is itself removed and its target left alone.
  if (::unlinkat(dir_fd, name.c_str(), 0) == 0) return {};
  if (errno != EISDIR && errno != EPERM) return last_os_error();
  // Each level keeps its folder open while it recurses, so this limit bounds descriptors as well
  // as stack.
  if (depth >= kMaxTreeDepth) return std::unexpected(refusal_error(JobRefusal::too_deep));
  // A folder (unlink reports EISDIR on Linux, EPERM elsewhere): empty it first.
  base::UniqueFd folder(::openat(dir_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.valid()) return last_os_error();
  auto names = names_in_folder(folder.get());
  if (!names) return std::unexpected(names.error());
  for (const std::string& child : *names) {
    if (auto removed = remove_below(folder.get(), child, depth + 1); !removed) return removed;
  }
  folder.reset();
  if (::unlinkat(dir_fd, name.c_str(), AT_REMOVEDIR) != 0) return last_os_error();
  return {};
}

}  // namespace

OpResult remove_at(int dir_fd, const std::string& name) { return remove_below(dir_fd, name, 0); }

OpResult remove_path(const std::filesystem::path& path) {
  const std::filesystem::path name = path.filename();
  // "/" and "a/" have no last component to remove.
  if (name.empty()) return os_error(EINVAL);
  const std::filesystem::path parent = path.parent_path();
  base::UniqueFd dir(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return last_os_error();
  return remove_at(dir.get(), name.string());
}

void remove_partial_target(const std::filesystem::path& target, bool replace_in_place) {
  if (!replace_in_place) (void)remove_path(target);
}

}  // namespace quorin::ops
