/*
 * Carries out a paste item by item and turns each decision into a rename, a copy, a skip or a
 * counted failure. transfer_items picks one of two paths: a move decides and renames first and
 * copies the leftovers afterwards, while a copy counts up front and then decides and copies item
 * by item. Both paths get their decisions from transfer_one_checked and copy through copy_one.
 * They share the context's taken names, the job's totals and cancel flag, and one TransferOutcome
 * that gathers records and counts.
 */
#include "ops/transfer/transfer_batch.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "ops/transfer/copy_item.h"
#include "ops/transfer/count_transfer.h"
#include "ops/transfer/move_by_rename.h"
#include "ops/jobs/op_result.h"
#include "ops/transfer/remove_path.h"
#include "ops/transfer/transfer_one.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

// An item of a move that no rename could place, kept with its decision until the second pass
// copies it.
struct Pending {
  sfs::path source;
  TransferTarget target;
};

// extra_items stands for items already renamed, which the count does not cover: 3 renamed and a
// count of 10 give a total of 13. Without a count the bytes are 0 and the extra items are the
// whole total. A paused job keeps its state, so publishing totals does not resume it.
void set_totals(FileJob& job, const std::optional<TransferCount>& count, std::uint64_t extra_items) {
  job.total_bytes.store(count ? count->bytes : 0);
  job.total_items.store((count ? count->items : 0) + extra_items);
  if (job.state() != FileJobState::Paused) job.set_state_unless_finished(FileJobState::Running);
}

// Counts an item that is not to be placed: a skip, or a refusal that fails
// the item with its reason. False for an item to place.
bool skipped_or_refused(const TransferTarget& target, const sfs::path& item, TransferOutcome& outcome,
                        const FileJob& job) {
  if (target.kind == TransferTarget::Kind::Skip) {
    ++outcome.skipped;
    return true;
  }
  // A Cancelled target would pass here as an item to place, with an empty path, so both loops test
  // for it before they call this.
  if (target.kind != TransferTarget::Kind::Refused) return false;
  base::log_warn("paste of " + item.string() + " refused: " + target.refusal.message());
  note_first_failure(outcome.first_failure, target.refusal, job);
  ++outcome.failed;
  return true;
}

// What counting saw of item `index`, when it counted.
const ListedEntry* counted_entry_at(const std::optional<TransferCount>& count, std::size_t index) {
  // Listings are matched by position, so the index must refer to the same list that was given to
  // count_transfer. Without a match copy_item gets a null listing.
  return count && index < count->listings.size() ? &count->listings[index] : nullptr;
}

// Places one decided item through copy_item and books the result in the outcome. The target is
// taken by value because the name may still change here.
void copy_one(TransferContext& context, const sfs::path& source, TransferTarget target, const sfs::path& destination,
              CopyEnv& env, TransferOutcome& outcome, const ListedEntry* listing) {
  // A replace in place expects its target to exist, so only fresh placements are checked again. In
  // a move, other renames, the count and earlier copies may have run since the decision.
  if (!target.replace_in_place && path_exists(target.target)) {
    // Something took the name since the decision: a free one, never a question.
    target.target = free_sibling_name(destination, source.filename().string(), &context.taken);
    if (target.target.empty()) {
      ++outcome.skipped;
      return;
    }
    // Reserves the new name, so no later item of the batch is given it.
    context.taken.insert(target.target);
  }
  const OpResult done = copy_item(source, target.target, target.replace_in_place, context.moving, env, outcome.records, listing);
  if (done) {
    ++outcome.succeeded;
    return;
  }
  // A cancelled item counts as neither succeeded, failed nor skipped, so the three counts can add
  // up to less than the number of items.
  if (is_cancel(done.error())) return;
  base::log_warn(std::string(context.moving ? "move" : "copy") + " of " + source.string() + " to " +
                 target.target.string() + " failed: " + done.error().message() +
                 (path_exists(source) ? " (source still there)" : " (source gone)"));
  note_first_failure(outcome.first_failure, done.error(), context.job);
  remove_partial_target(target.target, target.replace_in_place);
  ++outcome.failed;
}

// Works in two passes, so the questions about name clashes come before the first copy starts. Only
// what the renames leave over is counted and copied.
void move_items(TransferContext& context, std::span<const sfs::path> items, const sfs::path& destination,
                CopyEnv& env, TransferOutcome& outcome) {
  FileJob& job = context.job;
  std::vector<Pending> to_copy;
  std::uint64_t renamed = 0;
  for (std::size_t i = 0; i < items.size() && !job.cancelled(); ++i) {
    TransferTarget target = transfer_one_checked(context, items[i], destination, i + 1 < items.size());
    if (target.kind == TransferTarget::Kind::Cancelled) break;
    if (skipped_or_refused(target, items[i], outcome, job)) continue;
    const bool renamed_now = context.move_by_rename
                                 ? context.move_by_rename(items[i], target.target, target.replace_in_place)
                                 : try_move_by_rename(items[i], target.target, target.replace_in_place);
    if (renamed_now) {
      // A rename leaves nothing else to delete on undo, so the extra path stays empty.
      outcome.records.push_back({items[i], target.target, std::nullopt, true, target.replace_in_place});
      ++outcome.succeeded;
      ++renamed;
    } else {
      to_copy.push_back({items[i], std::move(target)});
    }
  }
  std::vector<sfs::path> sources;
  // The order of to_copy is kept, so listing i of the count belongs to to_copy[i].
  for (const Pending& pending : to_copy) sources.push_back(pending.source);
  const std::optional<TransferCount> count = count_transfer(sources, destination, job);
  // A missing count does not stop a move: the totals then cover the renamed items alone and the
  // copies run without listings.
  set_totals(job, count, renamed);
  // The renamed items are part of the total just set, so they are reported as done before the
  // first copy.
  job.done_items.fetch_add(renamed);
  for (std::size_t i = 0; i < to_copy.size() && !job.cancelled(); ++i) {
    copy_one(context, to_copy[i].source, std::move(to_copy[i].target), destination, env, outcome, counted_entry_at(count, i));
  }
}

void copy_items(TransferContext& context, std::span<const sfs::path> items, const sfs::path& destination,
                CopyEnv& env, TransferOutcome& outcome) {
  FileJob& job = context.job;
  const std::optional<TransferCount> count = count_transfer(items, destination, job);
  // Unlike a move, a copy ends here without a count. Nothing has been decided or placed yet, so
  // the outcome stays empty.
  if (!count) return;
  set_totals(job, count, 0);
  for (std::size_t i = 0; i < items.size() && !job.cancelled(); ++i) {
    TransferTarget target = transfer_one_checked(context, items[i], destination, i + 1 < items.size());
    if (target.kind == TransferTarget::Kind::Cancelled) break;
    if (skipped_or_refused(target, items[i], outcome, job)) continue;
    // The count covers the full item list, so i fits its listings even after earlier items were
    // skipped.
    copy_one(context, items[i], std::move(target), destination, env, outcome, counted_entry_at(count, i));
  }
}

}  // namespace

void note_first_failure(std::optional<FailureReason>& slot, const std::error_code& error, const FileJob& job) {
  if (slot || job.cancelled() || is_cancel(error)) return;
  slot = failure_reason_of(error);
}

TransferOutcome transfer_items(TransferContext& context, std::span<const std::filesystem::path> items,
                               const std::filesystem::path& destination, std::span<std::byte> buffer) {
  TransferOutcome outcome;
  // One env and one buffer serve the copied items in turn. The env points to the job and the
  // context, so both must outlive the loop.
  CopyEnv env{.temporaries = context.temporaries, .job = &context.job, .context = &context, .buffer = buffer};
  if (context.moving) {
    move_items(context, items, destination, env, outcome);
  } else {
    copy_items(context, items, destination, env, outcome);
  }
  return outcome;
}

}  // namespace quorin::ops
