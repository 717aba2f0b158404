#pragma once

#include <filesystem>
#include <unordered_set>
#include <string>

namespace quorin::ops {

// Target paths already given out in one batch: they count as taken even
// before anything exists there, so two same-named items never land on one name.
// Hashed: an extraction gives out one per entry, and ordered paths compare
// part by part.
struct PathHash {
  std::size_t operator()(const std::filesystem::path& path) const noexcept { return std::filesystem::hash_value(path); }
};
using TakenNames = std::unordered_set<std::filesystem::path, PathHash>;

// Whether anything (a dangling link included) is at the path.
bool path_exists(const std::filesystem::path& path);

// folder/name when free, else the first free folder/"stem (n).ext" for n = 2
// … 9999. When every one is taken the result is empty: callers then skip the
// item rather than overwrite or merge. Names in `taken` count as used.
std::filesystem::path free_sibling_name(const std::filesystem::path& folder, const std::string& name,
                                        const TakenNames* taken = nullptr);

}  // namespace quorin::ops
