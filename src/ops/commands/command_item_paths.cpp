/*
 * Splits item paths purely as text into a last component and a parent. Both splitters drop
 * trailing slashes first, so "/a/b/" gives "b" and "/a", and their results are views into the
 * caller's path, which must outlive them.
 */
#include "ops/commands/command_item_paths.h"

namespace quorin::ops {

namespace {

// Stops at one character so that "/" stays the root instead of becoming empty.
std::string_view without_trailing_slashes(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  return path;
}

}  // namespace

std::optional<std::string_view> item_file_name(std::string_view path) {
  path = without_trailing_slashes(path);
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  return name;
}

std::optional<std::string_view> item_parent(std::string_view path) {
  if (!item_file_name(path)) return std::nullopt;
  path = without_trailing_slashes(path);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // For "/a" the slash is at 0, and cutting there would give an empty path instead of the root.
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string bare_name_argument(std::string_view name) {
  if (name.starts_with('-')) return "./" + std::string(name);
  return std::string(name);
}

}  // namespace quorin::ops
