#pragma once

#include <iterator>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace quorin::store {

// Appends the formatted text to `out`.
template <typename... Args>
void append_format(std::string& out, fmt::format_string<Args...> format, Args&&... args) {
  fmt::format_to(std::back_inserter(out), format, std::forward<Args>(args)...);
}

}  // namespace quorin::store
