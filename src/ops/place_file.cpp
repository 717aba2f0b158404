#include "ops/place_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>

namespace quorin::ops {

std::string temporary_name() {
  // The process id is asked once: it is the same for every file of the run.
  // (A forked child that copied would reuse its parent's names; the temporary
  // is created with O_EXCL, so a clash fails that copy and overwrites nothing.)
  static const std::string prefix = ".quorin-copy-" + std::to_string(::getpid()) + "-";
  static std::atomic<std::uint64_t> counter{0};
  return prefix + std::to_string(counter.fetch_add(1)) + ".part";
}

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

}  // namespace quorin::ops
