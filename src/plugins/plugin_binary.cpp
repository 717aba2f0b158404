/*
 * Resolves both folder and program to real paths, then accepts the program only if it passes the
 * containment, file type and owner checks.
 */
#include "plugins/plugin_binary.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace quorin::plugins {

namespace {

std::optional<std::filesystem::path> real_path(const std::filesystem::path& path) {
  // realpath allocates the result itself when given null, hence the free; a path that does not
  // exist gives none.
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  return std::filesystem::path(resolved.get());
}

bool inside(const std::filesystem::path& child, const std::filesystem::path& folder) {
  // The slash makes the match end at a folder boundary: "/p/ab" does not contain "/p/abc/run".
  const std::string base = folder.string() + "/";
  return child.string().starts_with(base);
}

}  // namespace

std::optional<std::filesystem::path> resolve_plugin_binary(const std::filesystem::path& folder,
                                                           std::string_view relative) {
  const auto real_folder = real_path(folder);
  const auto real_binary = real_path(folder / relative);
  if (!real_folder || !real_binary || !inside(*real_binary, *real_folder)) return std::nullopt;
  struct stat st{};
  if (::stat(real_binary->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return std::nullopt;
  return real_binary;
}

}  // namespace quorin::plugins
