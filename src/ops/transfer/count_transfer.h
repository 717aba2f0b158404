#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "ops/jobs/file_job.h"
#include "ops/transfer/listed_tree.h"

namespace quorin::ops {

struct TransferCount {
  std::uint64_t bytes = 0;
  std::uint64_t items = 0;
  // What was seen of each item, in the order of the items (an item left out
  // has an entry with mode 0), for the copy to reuse.
  std::vector<ListedEntry> listings;
};

// Counts the work ahead of a transfer: one item per file, link or folder and
// the size of each non-folder, links not followed, unreadable entries left
// out. Items that contain the destination are not counted. None when the job
// was cancelled while counting.
std::optional<TransferCount> count_transfer(std::span<const std::filesystem::path> items,
                                            const std::filesystem::path& destination, FileJob& job);

}  // namespace quorin::ops
