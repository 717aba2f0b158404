#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorin::file_clipboard {

// "file://" and the path, every byte outside the characters a URI path
// may hold written as "%" and two hexadecimal digits.
std::string file_url_from_path(std::string_view path);

// The path a file URL names: none unless it begins with "file://" and the
// rest holds a "/". Whatever stands before that "/" (a host such as
// "localhost") is dropped, "%" with two hexadecimal digits gives that byte
// (any other "%" stays), and the bytes are read as UTF-8 with invalid
// sequences replaced.
std::optional<std::string> path_from_file_url(std::string_view url);

}  // namespace quorin::file_clipboard
