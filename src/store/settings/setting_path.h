#pragma once

#include <string>
#include <string_view>

namespace quorin::store {

// The form in which settings compare folder paths: rebuilt from its
// components, so "." components and repeated or trailing separators are gone;
// a leading "/" stays. ".." is kept as written (no file system access).
std::string normalize_setting_path(std::string_view path);

}  // namespace quorin::store
