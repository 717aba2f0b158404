#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "ops/file_job.h"

namespace quorin::ops {

struct TransferCount {
  std::uint64_t bytes = 0;
  std::uint64_t items = 0;
};

// Counts the work ahead of a transfer: one item per file, link or folder and
// the size of each non-folder, links not followed, unreadable entries left
// out. Items that contain the destination are not counted. None when the job
// was cancelled while counting.
std::optional<TransferCount> count_transfer(std::span<const std::filesystem::path> items,
                                            const std::filesystem::path& destination, FileJob& job);

}  // namespace quorin::ops
