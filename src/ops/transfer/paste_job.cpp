/*
 * Carries out a paste and settles what follows from it. The transfer yields one outcome, and its
 * records, not the requested items, drive the tags, the undo record, the selection queue and the
 * activity entry, so a partly finished paste is accounted for by what really arrived. Spawning
 * registers the job first, then hands the request to a detached thread that runs the same function
 * a caller could run directly.
 */
#include "ops/transfer/paste_job.h"

#include <algorithm>

#include "base/fatal.h"
#include "ops/jobs/file_job_list.h"
#include "ops/jobs/finished_transfers.h"
#include "ops/jobs/job_thread.h"
#include "ops/jobs/record_activity.h"
#include "ops/jobs/retry_slot.h"
#include "ops/trash/trash_items.h"
#include "ops/undo/undo_stack.h"
#include "store/settings/path_tags.h"
#include "store/settings/settings_table.h"

namespace quorin::ops {
namespace {

constexpr std::size_t kCopyBufferSize = 1024 * 1024;

// A path such as "/" or "/a/b/" has an empty filename; the whole path is used then, so the job
// never shows a blank name for it.
std::string last_component(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return name.empty() ? path.string() : name;
}

// Stops at 0 where plain unsigned subtraction would wrap round to a huge count: 2 less 3 gives 0.
std::uint64_t saturating_sub(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

}  // namespace

TransferOutcome run_paste(FileJob& job, const PasteRequest& request, MoveByRename rename) {
  std::vector<std::byte> buffer(kCopyBufferSize);
  const bool moving = request.cut;
  // A Replace across kinds moves the old item to the Trash; an item the Trash
  // refuses stays, and the new one is skipped.
  TransferContext context(job, request.conflict_policy >= 4 ? 0 : request.conflict_policy, moving, trash_items);
  context.move_by_rename = std::move(rename);
  TransferOutcome outcome = transfer_items(context, request.items, request.destination, buffer);
  // Tags follow the items, a cancelled job's finished items included.
  for (const TransferRecord& record : outcome.records) {
    if (record.moved) {
      store::move_path_tags(record.source.string(), record.destination.string());
    } else {
      store::copy_path_tags(record.source.string(), record.destination.string());
    }
  }

  const std::uint64_t succeeded = outcome.records.size();
  // Items neither transferred nor skipped count as failed: 5 items with 3 records and 1 skipped
  // leave 1.
  const std::uint64_t failed =
      saturating_sub(saturating_sub(request.items.size(), succeeded), outcome.skipped);
  // With even one item transferred no retry is stored, since the request kept here names all the
  // items and would paste the finished ones again.
  if (succeeded == 0 && failed > 0 && outcome.first_failure &&
      outcome.first_failure->code == store::FailureCode::perm) {
    store_retry_request(RetryRequest{.kind = RetryKind::Paste,
                                     .destination = request.destination,
                                     .items = request.items,
                                     .records = {},
                                     .cut = request.cut,
                                     .conflict_policy = request.conflict_policy});
  }
  if (request.selection_token && !outcome.records.empty()) {
    FinishedTransfer finished{.selection_token = *request.selection_token, .destination = request.destination, .paths = {}};
    for (const TransferRecord& r : outcome.records) finished.paths.push_back(r.destination);
    push_finished_transfer(std::move(finished));
  }
  std::optional<std::uint64_t> undo_id;
  // Pushed before the check for cancelling, so the items a cancelled job did finish can still be
  // undone.
  if (!outcome.records.empty()) undo_id = push_undo_record(UndoKind::Transfer, outcome.records);
  if (job.cancelled()) return outcome;

  ActivityPayload payload;
  for (const TransferRecord& r : outcome.records) {
    // Only the list of names is capped; the succeeded and failed counts passed on below still
    // cover the whole paste.
    if (payload.names.size() == store::kActivityMaxNames) break;
    payload.names.push_back(r.destination.string());
  }
  payload.folder = request.destination.string();
  payload.reason = outcome.first_failure;
  const bool move_kind = request.cut && !request.as_copy;
  const RecordedActivity entry = record_activity(move_kind ? store::ActivityKind::move : store::ActivityKind::paste,
                                                 succeeded, failed, std::move(payload));
  // The link needs both sides: a paste that transferred nothing has no undo id, and an entry that
  // was not recorded has no id to link to.
  if (undo_id && entry.recorded) link_undo_to_activity(*undo_id, entry.id);
  return outcome;
}

FileJobRef spawn_paste_job(PasteRequest request, Waker waker) {
  const bool move_kind = request.cut && !request.as_copy;
  // Only the first item names the job; front() on an empty list would be undefined, hence the
  // empty string.
  const std::string source = request.items.empty() ? std::string() : request.items.front().filename().string();
  FileJobRef job = begin_file_job(move_kind ? FileJobKind::Move : FileJobKind::Copy, source,
                                  last_component(request.destination), request.items.size());
  // Set before the thread starts, so a question posted early already finds its waker.
  set_job_waker(*job, waker);
  auto started = start_file_job_thread(
      "file-paste", job, [request = std::move(request)](FileJob& j) { run_paste(j, request); }, std::move(waker));
  if (!started) base::fatal("failed to spawn thread");
  started->detach();
  return job;
}

FileJobRef paste_files(const std::filesystem::path& destination, std::vector<std::filesystem::path> items, bool cut,
                       Waker waker) {
  return spawn_paste_job(PasteRequest{.destination = destination,
                                      .items = std::move(items),
                                      .cut = cut,
                                      .as_copy = false,
                                      .conflict_policy = store::conflict_policy(),
                                      .selection_token = std::nullopt},
                         std::move(waker));
}

}  // namespace quorin::ops
