#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ops/jobs/failure_reason.h"
#include "ops/jobs/op_result.h"
#include "ops/undo/undo_stack.h"

namespace quorin::ops {

struct UndoOutcome {
  std::uint64_t succeeded = 0;
  std::uint64_t failed = 0;
  std::optional<FailureReason> first_failure;
  TransferRecords undone;  // in the order they were undone
  TransferRecords failures;
};

// Reverts the records, newest first: renames back, moved items back to their
// old place (the next free numbered name when it was taken meanwhile), copies
// deleted unless they were changed since their job wrote them (such a copy
// stays and fails with the `changed` reason). Records the undo activity, marks the linked entries undone (only
// those of which something was undone), keeps a retry request when
// everything failed for lack of permission, and sets the file-change flag.
UndoOutcome run_undo(std::vector<UndoRecord> records);

// Copies an item back (folder trees, links as links, modification times
// kept) without a job; used when a rename back crosses volumes.
OpResult copy_tree_back(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace quorin::ops
