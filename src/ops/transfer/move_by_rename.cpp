/*
 * Tries to move an item with a single rename, by a replacing or a no-replace call, and reports any
 * failure simply as false.
 */
#include "ops/transfer/move_by_rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace quorin::ops {

bool try_move_by_rename(const std::filesystem::path& source, const std::filesystem::path& target,
                        bool replace_in_place) {
  if (replace_in_place) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    return ::rename(source.c_str(), target.c_str()) == 0;
  }
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat st {};
  // A plain rename would silently replace the target, so a name already taken, even by a dangling
  // link, ends here.
  if (::lstat(target.c_str(), &st) == 0) return false;
  return ::rename(source.c_str(), target.c_str()) == 0;
}

}  // namespace quorin::ops
