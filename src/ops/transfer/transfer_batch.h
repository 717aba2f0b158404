#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "ops/jobs/failure_reason.h"
#include "ops/transfer/transfer_record.h"
#include "ops/transfer/transfer_target.h"

namespace quorin::ops {

struct TransferOutcome {
  TransferRecords records;  // what was placed, in order
  std::uint64_t succeeded = 0;
  std::uint64_t failed = 0;
  std::uint64_t skipped = 0;
  std::optional<FailureReason> first_failure;
};

// The item loop of a paste. Moving (context.moving): every item is decided
// first and moved by one rename where the volume allows, then the rest is
// counted and copied, each source deleted after its own copy. Copying: the
// items are counted, then decided and copied one by one. Sets the job's
// totals and Running state; stops between items once the job is cancelled.
TransferOutcome transfer_items(TransferContext& context, std::span<const std::filesystem::path> items,
                               const std::filesystem::path& destination, std::span<std::byte> buffer);

// Keeps the reason of the first real failure: not after a cancel, and never
// for the cancel itself.
void note_first_failure(std::optional<FailureReason>& slot, const std::error_code& error, const FileJob& job);

}  // namespace quorin::ops
