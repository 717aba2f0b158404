#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quorin::base {

// Appends `path` unless a byte-wise equal path is already listed, so a list
// of dropped files names each file once however often the sender listed it.
// True when the path was appended.
inline bool push_unique_path(std::vector<std::string>& paths, std::string path) {
  if (std::ranges::find(paths, path) != paths.end()) return false;
  paths.push_back(std::move(path));
  return true;
}

}  // namespace quorin::base
