#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace quorin::file_clipboard {

// "file://" and the path, every byte outside the characters a URI path
// may hold written as "%" and two hexadecimal digits.
std::string file_url_from_path(std::string_view path);

// The path a file URL names ("file:///p", "file://host/p" or "file:/p"),
// decoded byte for byte: "%" with two hexadecimal digits gives that byte
// (any other "%" stays), so a name that is not UTF-8 comes back as it is on
// disk. Refused, with the reason: another scheme or no path ("not a file
// URL"), a host other than none, "localhost" or `machine_name` ("not a
// local file"), a NUL byte ("holds a NUL byte").
std::expected<std::string, std::string> path_from_file_url(std::string_view url, std::string_view machine_name);

}  // namespace quorin::file_clipboard
