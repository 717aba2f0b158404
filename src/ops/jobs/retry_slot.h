#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "ops/transfer/transfer_record.h"

namespace quorin::ops {

enum class RetryKind : std::uint8_t { Paste, DeletePermanently, Undo, NewFolder };

// An operation that failed for lack of permission as a whole, kept so its
// toast can offer to run it again with more rights.
struct RetryRequest {
  RetryKind kind = RetryKind::Paste;
  std::filesystem::path destination;          // paste, new folder
  std::vector<std::filesystem::path> items;   // paste, delete
  TransferRecords records;                    // undo: the items that failed
  bool cut = false;
  std::uint8_t conflict_policy = 0;
};

// One slot: storing replaces what was there; taking empties it.
void store_retry_request(RetryRequest request);
std::optional<RetryRequest> take_retry_request();

}  // namespace quorin::ops
