#include "ops/naming/rename_no_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/text.h"
#include "ops/naming/name_case.h"
#include "ops/naming/sibling_name.h"

namespace quorin::ops {

namespace sfs = std::filesystem;

bool rename_no_replace(const sfs::path& from, const sfs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Some file systems (network and user-space ones) refuse the flag itself.
  if (errno != EINVAL) return false;
  if (path_exists(to)) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

RenameTarget rename_target(const sfs::path& item, const sfs::path& target) {
  struct stat at {};
  if (::lstat(target.c_str(), &at) != 0) return RenameTarget::free;
  struct stat self {};
  if (::lstat(item.c_str(), &self) != 0) return RenameTarget::taken;
  const bool same_file = at.st_dev == self.st_dev && at.st_ino == self.st_ino;
  // A hard link is the same file under a name of its own: renaming onto it
  // would do nothing and still report success.
  // Only a volume that ignores case finds the item under a name that
  // differs from its own in case alone.
  const std::string a = item.filename().string(), b = target.filename().string();
  const bool case_only = a != b && base::ascii_lower(a) == base::ascii_lower(b);
  const bool itself = same_file && case_only && !folder_case_sensitive(target.parent_path().string());
  return itself ? RenameTarget::itself : RenameTarget::taken;
}

bool rename_onto(const sfs::path& item, const sfs::path& target) {
  switch (rename_target(item, target)) {
    case RenameTarget::free: return rename_no_replace(item, target);
    case RenameTarget::itself: return ::rename(item.c_str(), target.c_str()) == 0;
    case RenameTarget::taken: break;
  }
  return false;
}

}  // namespace quorin::ops
