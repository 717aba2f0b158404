#include "base/write_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fmt/format.h>

namespace quorin::base {

namespace {

std::unexpected<std::string> refuse(const std::filesystem::path& path, std::string_view why) {
  return std::unexpected(fmt::format("refusing to write {}: {}", path.string(), why));
}

// A folder in which no one but this user (or the system) can put, swap or
// remove a name.
bool only_owner_writes(const std::filesystem::path& folder) {
  struct stat st{};
  if (::stat(folder.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 && (st.st_uid == ::geteuid() || st.st_uid == 0);
}

}  // namespace

std::expected<std::filesystem::path, std::string> resolve_write_target(const std::filesystem::path& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return path;
    return refuse(path, std::strerror(errno));
  }
  if (S_ISREG(st.st_mode)) return path;
  if (!S_ISLNK(st.st_mode)) return refuse(path, "not a regular file");
  // A link someone else made, or one in a folder others can change, may
  // point anywhere by the time it is used.
  if (st.st_uid != ::geteuid()) return refuse(path, "a link that another user owns");
  if (!only_owner_writes(path.parent_path())) return refuse(path, "a link in a folder that others can change");

  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  if (!real) return refuse(path, fmt::format("a link that leads nowhere ({})", std::strerror(errno)));
  const std::filesystem::path target(real.get());
  struct stat target_st{};
  if (::stat(target.c_str(), &target_st) != 0) return refuse(path, std::strerror(errno));
  if (!S_ISREG(target_st.st_mode)) return refuse(path, fmt::format("a link to {}, not a regular file", target.string()));
  if (target_st.st_uid != ::geteuid()) {
    return refuse(path, fmt::format("a link to {}, which another user owns", target.string()));
  }
  if (!only_owner_writes(target.parent_path())) {
    return refuse(path, fmt::format("a link to {}, in a folder that others can change", target.string()));
  }
  return target;
}

}  // namespace quorin::base
