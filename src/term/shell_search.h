#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorin::term {

// The first "folder/name" over the folders of `path_value` (":"-separated)
// and then /usr/local/bin that is a regular file. Empty and relative
// entries of the search path are skipped: they would name programs in
// whatever folder the program happens to work in.
std::optional<std::string> find_shell_executable(std::span<const std::string_view> names,
                                                 const std::optional<std::string>& path_value);

bool is_regular_file(const std::string& path);

}  // namespace quorin::term
