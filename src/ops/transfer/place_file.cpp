#include "ops/transfer/place_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorin::ops {

OpResult place_temporary(int dir_fd, const std::string& temp, const std::string& name, bool replace) {
  if (replace) {
    if (::renameat(dir_fd, temp.c_str(), dir_fd, name.c_str()) != 0) return last_os_error();
    return {};
  }
  if (::renameat2(dir_fd, temp.c_str(), dir_fd, name.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return last_os_error();
  // A file system without no-replace renames: a hard link fails on a taken name too.
  if (::linkat(dir_fd, temp.c_str(), dir_fd, name.c_str(), 0) != 0) return last_os_error();
  ::unlinkat(dir_fd, temp.c_str(), 0);
  return {};
}

base::UniqueFd UnnamedFiles::create(int dir_fd) {
  if (way_ == Way::Off) return base::UniqueFd();
  base::UniqueFd fd(::openat(dir_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  // Older kernels and some file systems know no unnamed files at all.
  if (!fd.valid() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) way_ = Way::Off;
  return fd;
}

OpResult UnnamedFiles::link(int fd, int dir_fd, const std::string& name) {
  // Linking by the descriptor itself needs a privilege most users lack; the
  // descriptor's entry under /proc works for everyone who has /proc.
  if (way_ == Way::Untried || way_ == Way::EmptyPath) {
    if (::linkat(fd, "", dir_fd, name.c_str(), AT_EMPTY_PATH) == 0) {
      way_ = Way::EmptyPath;
      return {};
    }
    if (errno == EEXIST || way_ == Way::EmptyPath) return last_os_error();
  }
  char own_entry[32];
  std::snprintf(own_entry, sizeof own_entry, "/proc/self/fd/%d", fd);
  if (::linkat(AT_FDCWD, own_entry, dir_fd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    way_ = Way::ProcPath;
    return {};
  }
  const OpResult failed = last_os_error();
  if (errno != EEXIST && way_ == Way::Untried) way_ = Way::Off;
  return failed;
}

}  // namespace quorin::ops
