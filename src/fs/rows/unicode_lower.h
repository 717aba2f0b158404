#pragma once

#include <string>
#include <string_view>

namespace quorin::fs {

// Full Unicode lower-casing (root locale), the form names are compared in.
std::string unicode_lower(std::string_view text);

}  // namespace quorin::fs
