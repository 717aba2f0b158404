#pragma once

#include <dirent.h>

namespace quorin::base {

// Closes a directory stream: the deleter of a std::unique_ptr<DIR, DirCloser>.
struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace quorin::base
