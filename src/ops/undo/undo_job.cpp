/*
 * Reverts undo records and reports what happened. run_undo sends each record to undo_renames or
 * undo_transfer, which add to one shared UndoOutcome and set a flag when something of that record
 * was undone. After the last record, the outcome decides whether a retry is stored and fills the
 * activity entry; then the linked entries are marked. In a TransferRecord the source is the old
 * place and the destination is where the item is now, so undoing goes from destination to source.
 */
#include "ops/undo/undo_job.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <vector>

#include "ops/naming/apply_renames.h"
#include "ops/transfer/copy_item.h"
#include "ops/jobs/file_job_list.h"
#include "ops/jobs/record_activity.h"
#include "ops/transfer/remove_path.h"
#include "ops/jobs/retry_slot.h"
#include "ops/naming/sibling_name.h"
#include "store/activity/activity_log.h"
#include "store/settings/path_tags.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

constexpr std::size_t kCopyBuffer = 1u << 20;

// Whether an item was undone, and the error when one is known.
struct ItemResult {
  bool ok = false;
  // None when there is no error code to give; such a failure is counted but cannot become
  // first_failure.
  std::optional<std::error_code> error;

  static ItemResult done() { return {true, std::nullopt}; }
  static ItemResult failed(std::optional<std::error_code> error) { return {false, error}; }
};

ItemResult move_back(const TransferRecord& item) {
  const sfs::path parent = item.source.parent_path();
  const sfs::path name = item.source.filename();
  if (parent.empty() || name.empty()) return ItemResult::failed(std::nullopt);
  std::error_code ignored;
  // An error is not lost by ignoring it: without the folder, the move below fails and reports its
  // own.
  sfs::create_directories(parent, ignored);
  const sfs::path way_back = path_exists(item.source) ? free_sibling_name(parent, name.string()) : item.source;
  if (way_back.empty()) return ItemResult::failed(std::error_code(EEXIST, std::generic_category()));
  // RENAME_NOREPLACE covers the gap after the check above: an item that appears at the old place
  // meanwhile is not overwritten. Any rename failure, not just a move across volumes, leads to the
  // copy, and the item is removed from its present place only once that copy succeeded.
  if (::renameat2(AT_FDCWD, item.destination.c_str(), AT_FDCWD, way_back.c_str(), RENAME_NOREPLACE) != 0) {
    if (auto copied = copy_tree_back(item.destination, way_back); !copied) {
      return ItemResult::failed(copied.error());
    }
    (void)remove_path(item.destination);
  }
  // The tags go to way_back, not to the recorded source, since the item may have come back under a
  // numbered name.
  store::move_path_tags(item.destination.string(), way_back.string());
  // For a trashed item this is its ".trashinfo" record, dropped last so that a failed move leaves
  // it in place.
  if (item.extra) (void)remove_path(*item.extra);
  return ItemResult::done();
}

ItemResult delete_copy(const TransferRecord& item, const std::optional<WrittenStamp>& written) {
  // A copy the user changed since is theirs now: it stays.
  if (written && path_exists(item.destination) && written_stamp_of(item.destination) != written) {
    return ItemResult::failed(refusal_error(JobRefusal::changed_since));
  }
  const OpResult removed = remove_path(item.destination);
  // A copy that is already gone counts as undone, even when remove_path reports an error: what
  // matters is that nothing is left there.
  if (!removed && path_exists(item.destination)) return ItemResult::failed(removed.error());
  store::forget_path_tags(item.destination.string());
  return ItemResult::done();
}

void undo_renames(const UndoRecord& record, UndoOutcome& outcome, bool& any) {
  std::vector<RenamePair> back;
  // A rename of a to b is recorded as (a, b) and goes in here as (b, a). The finished pairs come
  // back the same way round, so they are swapped again below to give source a and destination b.
  for (const TransferRecord& item : record.items) back.emplace_back(item.destination, item.source);
  const RenamesDone done = apply_renames(back);
  outcome.succeeded += done.done.size();
  outcome.failed += done.failures;
  for (const auto& [from, to] : done.done) outcome.undone.push_back({to, from, std::nullopt, true, false});
  any = any || !done.done.empty();
}

void undo_transfer(const UndoRecord& record, UndoOutcome& outcome, bool& any) {
  // Goes from the last item to the first: three items give i = 2, 1, 0. The test comes before the
  // decrement takes effect in the body, so an empty list runs no round and the unsigned index is
  // never used wrapped.
  for (std::size_t i = record.items.size(); i-- > 0;) {
    const TransferRecord& item = record.items[i];
    const std::optional<WrittenStamp> written = i < record.written.size() ? record.written[i] : std::nullopt;
    const ItemResult result = item.moved ? move_back(item) : delete_copy(item, written);
    if (result.ok) {
      ++outcome.succeeded;
      outcome.undone.push_back(item);
      any = true;
      continue;
    }
    ++outcome.failed;
    const std::optional<FailureReason> reason =
        result.error ? std::optional(failure_reason_of(*result.error)) : std::nullopt;
    // A changed copy is left on purpose: nothing to retry.
    if (!reason || reason->code != FailureCode::changed) outcome.failures.push_back(item);
    if (reason && !outcome.first_failure) outcome.first_failure = reason;
  }
}

}  // namespace

OpResult copy_tree_back(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::vector<std::byte> buffer(kCopyBuffer);
  JobTemporaries temporaries(job_temporaries_folder());
  // There is no job behind this copy, hence the null pointers. The source stays; move_back removes
  // it afterwards.
  CopyEnv env{.temporaries = temporaries, .job = nullptr, .context = nullptr, .buffer = buffer};
  TransferRecords placed;
  return copy_item(source, target, false, false, env, placed);
}

UndoOutcome run_undo(std::vector<UndoRecord> records) {
  UndoOutcome outcome;
  std::vector<std::uint64_t> to_mark;
  for (const UndoRecord& record : records) {
    bool any = false;
    if (record.kind == UndoKind::Renames) {
      undo_renames(record, outcome, any);
    } else {
      undo_transfer(record, outcome, any);
    }
    if (any && record.activity) to_mark.push_back(*record.activity);
  }
  // A retry is kept only if nothing at all was undone: two items refused for permission give 0
  // succeeded and 2 failed and store one, but a single success among them stores none. The code
  // looked at is that of the first failure with a known error.
  if (outcome.succeeded == 0 && outcome.failed > 0 && outcome.first_failure &&
      outcome.first_failure->code == FailureCode::perm) {
    RetryRequest retry;
    retry.kind = RetryKind::Undo;
    retry.records = outcome.failures;
    store_retry_request(std::move(retry));
  }
  ActivityPayload payload;
  // Only the list of names is capped; the counts passed to record_activity stay complete.
  for (const TransferRecord& item : outcome.undone) {
    if (payload.names.size() == store::kActivityMaxNames) break;
    payload.names.push_back(item.source.string());
  }
  if (!outcome.undone.empty()) payload.folder = outcome.undone.front().source.parent_path().string();
  payload.reason = outcome.first_failure;
  record_activity(store::ActivityKind::undo, outcome.succeeded, outcome.failed, std::move(payload));
  for (const std::uint64_t id : to_mark) store::mark_activity_entry_undone(id);
  // An undone trashing takes items out of the Trash.
  if (outcome.succeeded > 0) bump_trash_generation();
  set_fs_changed();
  return outcome;
}

}  // namespace quorin::ops
