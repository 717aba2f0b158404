/*
 * Keeps the operations that can be undone in one process-wide stack, held in memory. File
 * operations push a record and may later link it to an activity entry by id; undo_last_file_ops
 * takes the newest records off and hands them to run_undo on its own thread. The mutex guards the
 * list, with shared locks for the readers, and is not held while files are undone.
 */
#include "ops/undo/undo_stack.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "base/fatal.h"
#include "base/named_thread.h"
#include "ops/undo/undo_job.h"

namespace quorin::ops {
namespace {

struct UndoStack {
  std::shared_mutex mutex;
  std::vector<UndoRecord> records;  // oldest first
  // Atomic because ids are drawn before the mutex is taken. Records are found by id, so their
  // order in the list need not follow the ids.
  std::atomic<std::uint64_t> next_id{0};
};

UndoStack& undo_stack() {
  static UndoStack value;
  return value;
}

}  // namespace

std::optional<std::uint64_t> push_undo_record(UndoKind kind, TransferRecords items) {
  // One replaced item rules out the whole operation, not just that item.
  if (std::ranges::any_of(items, &TransferRecord::replaced)) return std::nullopt;
  std::vector<std::optional<WrittenStamp>> written;
  for (const TransferRecord& item : items) {
    // One entry is added for each item, even when empty, so that both lists share an index. The
    // stamps are read before locking, which keeps file access out of the lock.
    written.push_back(kind == UndoKind::Transfer && !item.moved ? written_stamp_of(item.destination) : std::nullopt);
  }
  UndoStack& stack = undo_stack();
  const std::uint64_t id = stack.next_id.fetch_add(1);
  std::unique_lock lock(stack.mutex);
  stack.records.push_back(
      {.activity = std::nullopt, .items = std::move(items), .id = id, .kind = kind, .written = std::move(written)});
  return id;
}

void link_undo_to_activity(std::uint64_t undo_id, std::optional<std::uint64_t> activity_id) {
  if (!activity_id) return;
  UndoStack& stack = undo_stack();
  std::unique_lock lock(stack.mutex);
  // If the record has been taken for undo in the meantime, no id matches and nothing happens.
  for (UndoRecord& record : stack.records) {
    if (record.id == undo_id) record.activity = activity_id;
  }
}

std::optional<std::uint64_t> push_rename_undo(
    const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& renames) {
  if (renames.empty()) return std::nullopt;
  TransferRecords items;
  for (const auto& [before, after] : renames) items.push_back({before, after, std::nullopt, true, false});
  return push_undo_record(UndoKind::Renames, std::move(items));
}

std::vector<std::uint64_t> undo_activity_links() {
  UndoStack& stack = undo_stack();
  std::shared_lock lock(stack.mutex);
  std::vector<std::uint64_t> links;
  for (auto it = stack.records.rbegin(); it != stack.records.rend(); ++it) {
    if (it->activity) links.push_back(*it->activity);
  }
  return links;
}

bool undo_stack_has_records() {
  UndoStack& stack = undo_stack();
  std::shared_lock lock(stack.mutex);
  return !stack.records.empty();
}

std::vector<UndoRecord> take_undo_records(std::size_t n) {
  UndoStack& stack = undo_stack();
  std::unique_lock lock(stack.mutex);
  const std::size_t count = std::min(n, stack.records.size());
  // With records 1 to 5 and n = 2, this moves out 4 and 5, the resize leaves 1 to 3, and the
  // reversal gives 5, 4.
  std::vector<UndoRecord> taken(std::make_move_iterator(stack.records.end() - static_cast<std::ptrdiff_t>(count)),
                                std::make_move_iterator(stack.records.end()));
  stack.records.resize(stack.records.size() - count);
  std::ranges::reverse(taken);
  return taken;
}

bool undo_last_file_ops(std::size_t n, Waker waker) {
  // Taken before the thread starts, so a second call right after gets older records and not the
  // same ones. The true returned below means the undo was started, not that it worked.
  std::vector<UndoRecord> records = take_undo_records(n);
  if (records.empty()) return false;
  const bool started = base::spawn_detached("file-undo", [records = std::move(records), waker]() mutable {
    run_undo(std::move(records));
    if (waker) waker();
  });
  if (!started) base::fatal("failed to spawn thread");
  return true;
}

void reset_undo_stack_for_tests() {
  UndoStack& stack = undo_stack();
  std::unique_lock lock(stack.mutex);
  // next_id keeps counting, so an id from before the reset cannot match a later record.
  stack.records.clear();
}

}  // namespace quorin::ops
