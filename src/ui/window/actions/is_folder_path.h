#pragma once

#include <filesystem>
#include <system_error>

namespace quorin::ui {

// The path names a folder (a link to one counts); false when it cannot be read.
inline bool is_folder_path(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace quorin::ui
