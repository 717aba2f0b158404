#pragma once

#include <fcntl.h>

#include <string>

#include "base/unique_fd.h"

namespace quorin::ops {

// Opens the folder `name` inside `dir_fd` without following a link there.
inline base::UniqueFd open_folder_at(int dir_fd, const std::string& name) {
  return base::UniqueFd(::openat(dir_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

}  // namespace quorin::ops
