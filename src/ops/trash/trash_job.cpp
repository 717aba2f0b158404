/*
 * Moves a list of items to the Trash and keeps the books on it: counts, an undo record and an
 * activity entry. spawn_trash_job registers the job and starts a thread that runs run_trash with
 * trash_items as the mover. Undo record and activity entry are made one after the other and joined
 * by id at the end.
 */
#include "ops/trash/trash_job.h"

#include <algorithm>

#include "base/fatal.h"
#include "ops/jobs/activity_payload.h"
#include "ops/jobs/file_job_list.h"
#include "ops/jobs/job_thread.h"
#include "ops/jobs/record_activity.h"
#include "ops/naming/sibling_name.h"
#include "ops/trash/trash_items.h"
#include "ops/undo/undo_stack.h"
#include "store/settings/path_tags.h"

namespace quorin::ops {
namespace {

constexpr std::size_t kBatch = 32;

}  // namespace

TrashOutcome run_trash(FileJob& job, const std::vector<std::filesystem::path>& items, const TrashItems& trash) {
  TrashOutcome out;
  job.total_bytes = 0;
  job.total_items = items.size();
  if (job.set_state_unless_finished(FileJobState::Running)) bump_file_job_generation();
  std::uint64_t gone_without_record = 0;
  for (std::size_t start = 0; start < items.size(); start += kBatch) {
    // Cancelling takes effect between batches only: with 70 items (32, 32, 6), a cancel during the
    // first still lets all 32 be tried. What went by then stays in the Trash and still gets its
    // undo record below.
    if (job.cancelled()) break;
    const std::span<const std::filesystem::path> batch(items.data() + start, std::min(kBatch, items.size() - start));
    const auto moved = trash(batch);
    for (const auto& item : batch) {
      job.done_items.fetch_add(1);
      // An item the Trash took is known gone; only the others are looked at.
      const auto at = std::find_if(moved.begin(), moved.end(), [&](const auto& m) { return m.first == item; });
      if (at == moved.end() && path_exists(item)) {
        ++out.failed;
        continue;
      }
      if (at == moved.end()) {
        // Gone, but nowhere to put it back from: its tags go with it.
        store::forget_path_tags(item.string());
        ++gone_without_record;
      } else {
        // Putting the item back also drops its record from the Trash.
        out.records.push_back(TransferRecord{.source = item,
                                             .destination = at->second,
                                             .extra = trash_info_path_of(at->second),
                                             .moved = true,
                                             .replaced = false});
      }
    }
  }
  // With one item moved, one gone unrecorded and one still there, this is 1 + 1 = 2 succeeded and
  // 1 failed; undo covers only the moved one.
  out.succeeded = out.records.size() + gone_without_record;
  if (out.succeeded > 0) bump_trash_generation();
  std::optional<std::uint64_t> undo_id;
  if (!out.records.empty()) undo_id = push_undo_record(UndoKind::Transfer, out.records);
  if (job.cancelled()) return out;
  const store::ActivityKind kind = out.records.empty() ? store::ActivityKind::del_sys : store::ActivityKind::del;
  const RecordedActivity entry = record_activity(kind, out.succeeded, out.failed, payload_of_items(items));
  if (undo_id && entry.recorded) link_undo_to_activity(*undo_id, entry.id);
  return out;
}

FileJobRef spawn_trash_job(std::vector<std::filesystem::path> items, Waker waker) {
  if (items.empty()) return nullptr;
  FileJobRef job = begin_file_job(FileJobKind::Trash, items.front().filename().string(), "", items.size());
  // The thread's function owns the list, since run_trash only borrows it and the caller may return
  // first. The job's title is taken from the first item above, before the list is moved away.
  auto started = start_file_job_thread(
      "file-delete", job, [items = std::move(items)](FileJob& j) { run_trash(j, items, trash_items); },
      std::move(waker));
  if (!started) base::fatal("failed to spawn thread");
  started->detach();
  return job;
}

}  // namespace quorin::ops
