#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace quorin::ops {

using RenamePair = std::pair<std::filesystem::path, std::filesystem::path>;

struct RenamesDone {
  std::vector<RenamePair> done;
  std::uint64_t failures = 0;
};

// Renames each pair. When a target is also a source (a chain or a swap) every
// pair first goes to a temporary "~quorin-rename-" name beside it. A rename
// never replaces an item that is already at its target: that pair fails
// (in the second pass it stays under its temporary name). Tags follow every
// done pair.
RenamesDone apply_renames(const std::vector<RenamePair>& pairs);

}  // namespace quorin::ops
