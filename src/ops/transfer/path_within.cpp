/*
 * Answers whether one path lies inside another in two ways: by comparing the path text, and by
 * climbing the real folders on disk. A paste is refused as soon as either says yes.
 */
#include "ops/transfer/path_within.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "ops/jobs/failure_reason.h"
#include "base/unique_fd.h"

namespace quorin::ops {

bool path_within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  const std::filesystem::path a = inner.lexically_normal();
  const std::filesystem::path b = outer.lexically_normal();
  auto ai = a.begin();
  for (auto bi = b.begin(); bi != b.end(); ++bi) {
    if (bi->empty()) continue;  // a trailing separator
    // If `inner` runs out first it lies above `outer`: "/a" is not within "/a/b". Equal paths
    // reach the end and count as within.
    if (ai == a.end() || *ai != *bi) return false;
    ++ai;
  }
  return true;
}

bool folder_holds(const std::filesystem::path& outer, const std::filesystem::path& inner) {
  struct stat folder {};
  if (::lstat(outer.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return false;
  base::UniqueFd at(::open(inner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Up through "..": the kernel's real parents, whatever links led down here.
  for (int level = 0; at.valid() && level <= kMaxTreeDepth * 4; ++level) {
    struct stat here {};
    if (::fstat(at.get(), &here) != 0) return false;
    if (here.st_dev == folder.st_dev && here.st_ino == folder.st_ino) return true;
    base::UniqueFd parent(::openat(at.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat above {};
    if (!parent.valid() || ::fstat(parent.get(), &above) != 0) return false;
    if (above.st_dev == here.st_dev && above.st_ino == here.st_ino) return false;  // the root
    at = std::move(parent);
  }
  return false;
}

bool pasted_into_itself(const std::filesystem::path& item, const std::filesystem::path& destination) {
  // The text check comes first and needs no disk access; the climb catches a destination that
  // reaches the item through a link.
  return path_within(destination, item) || folder_holds(item, destination);
}

}  // namespace quorin::ops
