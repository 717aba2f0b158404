/*
 * Lists a folder through a duplicate of the caller's descriptor, because closedir also closes the
 * descriptor its stream was opened on.
 */
#include "ops/items/folder_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "ops/jobs/op_result.h"

namespace quorin::ops {

std::expected<std::vector<std::string>, std::error_code> names_in_folder(int dir_fd) {
  const int copy = ::fcntl(dir_fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return last_os_error();
  DIR* dir = ::fdopendir(copy);
  if (dir == nullptr) {
    const int error = errno;
    ::close(copy);
    return os_error(error);
  }
  std::vector<std::string> names;
  // readdir gives null both at the end and on failure; only an errno cleared beforehand tells the
  // two apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const int error = errno;
  ::closedir(dir);
  if (error != 0) return os_error(error);
  return names;
}

}  // namespace quorin::ops
