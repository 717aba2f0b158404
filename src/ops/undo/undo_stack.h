#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "ops/jobs/file_job.h"
#include "ops/transfer/transfer_record.h"
#include "ops/transfer/written_stamp.h"

namespace quorin::ops {

enum class UndoKind : std::uint8_t { Transfer = 0, Renames = 1 };

// One undoable operation. Renames hold (path before, path after, moved).
struct UndoRecord {
  std::optional<std::uint64_t> activity;  // the linked activity entry
  TransferRecords items;
  std::uint64_t id = 0;
  UndoKind kind = UndoKind::Transfer;
  // Beside each item, for a copy: how the job left it (none when it could
  // not be read, or for a move). Undo deletes a copy only while it matches.
  std::vector<std::optional<WrittenStamp>> written;
};

// Pushes a record and gives its id; each copy's stamp is taken now, as its
// job left it. An operation that replaced existing
// items (a file overwritten, by copy or by rename) cannot be put back as it
// was, so it is not offered for undo: none then, and nothing is pushed.
std::optional<std::uint64_t> push_undo_record(UndoKind kind, TransferRecords items);
void link_undo_to_activity(std::uint64_t undo_id, std::optional<std::uint64_t> activity_id);
std::optional<std::uint64_t> push_rename_undo(
    const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& renames);

// The activity links of every record, newest first.
std::vector<std::uint64_t> undo_activity_links();

// Whether an operation can be undone.
bool undo_stack_has_records();

// Takes the min(n, size) newest records off the stack, newest first.
std::vector<UndoRecord> take_undo_records(std::size_t n);

// Undoes the newest n operations on a "file-undo" thread; false (and no
// thread) when n is 0 or the stack is empty.
bool undo_last_file_ops(std::size_t n, Waker waker);

// Tests: an empty stack.
void reset_undo_stack_for_tests();

}  // namespace quorin::ops
