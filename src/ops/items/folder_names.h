#pragma once

#include <expected>
#include <string>
#include <system_error>
#include <vector>

namespace quorin::ops {

// The names in an open folder, "." and ".." left out. The folder's own
// descriptor stays open and untouched.
std::expected<std::vector<std::string>, std::error_code> names_in_folder(int dir_fd);

}  // namespace quorin::ops
