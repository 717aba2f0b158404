/*
 * Builds a fingerprint of an item, and of the whole tree for a folder, so that a later stamp can
 * be compared with it. written_stamp_of takes the identity of the top item, then add_tree adds up
 * sizes and entries and keeps the newest modification time. One unreadable part voids the whole
 * stamp.
 */
#include "ops/transfer/written_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "ops/jobs/failure_reason.h"
#include "ops/items/folder_names.h"
#include "base/unique_fd.h"

namespace quorin::ops {
namespace {

// Joins both parts into one number: 2 s and 5 ns give 2000000005.
std::int64_t modified_ns(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// Adds the entry and, for a folder, everything below it; false when some
// part could not be read.
bool add_tree(int dir_fd, const std::string& name, WrittenStamp& stamp, int depth) {
  struct stat st {};
  if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  ++stamp.entries;
  stamp.newest_modified_ns = std::max(stamp.newest_modified_ns, modified_ns(st));
  if (!S_ISDIR(st.st_mode)) {
    // A folder's own size is left out; it shows through its entry count and modification time.
    stamp.size += static_cast<std::uint64_t>(st.st_size);
    return true;
  }
  // A folder at the depth limit fails the stamp, so a tree is never stamped with its deeper part
  // missing.
  if (depth >= kMaxTreeDepth) return false;
  base::UniqueFd folder(::openat(dir_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.valid()) return false;
  const auto names = names_in_folder(folder.get());
  if (!names) return false;
  return std::ranges::all_of(*names, [&](const std::string& child) {
    return add_tree(folder.get(), child, stamp, depth + 1);
  });
}

}  // namespace

std::optional<WrittenStamp> written_stamp_of(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  WrittenStamp stamp;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  const std::filesystem::path parent = path.parent_path();
  // A bare name such as "x" has an empty parent, so the current folder is opened instead.
  base::UniqueFd dir(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid() || !add_tree(dir.get(), path.filename().string(), stamp, 0)) return std::nullopt;
  return stamp;
}

}  // namespace quorin::ops
