#pragma once

#include <string_view>

namespace quorin::fs {

// A name the platform hides by custom: one that begins with a dot ("." and
// ".." too, though a listing never passes them on).
constexpr bool is_dot_name(std::string_view name) { return name.starts_with('.'); }

}  // namespace quorin::fs
