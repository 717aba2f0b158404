#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace quorin::ops {

// One done item of a transfer or Trash job, what undo works from. moved: the
// item now lives at destination and source is free; else destination is a
// copy. replaced: the item overwrote an existing file, so undo cannot give
// the old content back.
struct TransferRecord {
  std::filesystem::path source;
  std::filesystem::path destination;
  std::optional<std::filesystem::path> extra;  // deleted when the item is moved back
  bool moved = false;
  bool replaced = false;
  bool operator==(const TransferRecord&) const = default;
};

using TransferRecords = std::vector<TransferRecord>;

}  // namespace quorin::ops
