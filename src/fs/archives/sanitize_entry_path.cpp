#include "fs/archives/sanitize_entry_path.h"

#include <string>

namespace quorin::fs {

namespace {

// Linux takes any bytes in a name but "/" and NUL, so names are judged by
// that alone: "aux.c", "x:y", "what?", "trail." and control characters are
// all names a Linux folder can hold (lists show control characters as codes).
bool is_acceptable_component(std::string_view component) {
  return component != ".." && component.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> sanitize_entry_path(std::string_view text) {
  std::filesystem::path result;
  bool any = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t slash = text.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
    const std::string_view component = text.substr(start, end - start);
    start = end + 1;
    if (component.empty() || component == ".") continue;
    if (!is_acceptable_component(component)) return std::nullopt;
    result /= std::string(component);
    any = true;
  }
  if (!any) return std::nullopt;
  return result;
}

}  // namespace quorin::fs
