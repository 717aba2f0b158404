#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace quorin::ops {

// The new items of a paste started by a drop, for the window that gave the
// token to select them.
struct FinishedTransfer {
  std::uint64_t selection_token = 0;
  std::filesystem::path destination;
  std::vector<std::filesystem::path> paths;
  bool operator==(const FinishedTransfer&) const = default;
};

// At most this many wait; a newer one pushes out the oldest.
inline constexpr std::size_t kMaxFinishedTransfers = 32;

// A token no window has had yet, for a paste whose new items it will select.
std::uint64_t new_selection_token();

void push_finished_transfer(FinishedTransfer transfer);
// Everything queued, oldest first; the queue is left empty.
std::vector<FinishedTransfer> take_finished_transfers();

}  // namespace quorin::ops
