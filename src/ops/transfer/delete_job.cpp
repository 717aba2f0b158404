/*
 * Removes a list of paths one after another and counts successes and failures. A job is registered
 * first, then handed with the list to a detached thread that runs the loop. Progress and
 * cancelling go through that job, the outcome into an activity entry.
 */
#include "ops/transfer/delete_job.h"

#include "base/fatal.h"
#include "ops/jobs/activity_payload.h"
#include "ops/jobs/failure_reason.h"
#include "ops/jobs/file_job_list.h"
#include "ops/jobs/job_thread.h"
#include "ops/jobs/record_activity.h"
#include "ops/transfer/remove_path.h"
#include "ops/jobs/retry_slot.h"
#include "store/settings/path_tags.h"

namespace quorin::ops {

std::pair<std::uint64_t, std::uint64_t> run_delete_permanently(FileJob& job,
                                                               const std::vector<std::filesystem::path>& items) {
  job.total_bytes = 0;
  job.total_items = items.size();
  if (job.set_state_unless_finished(FileJobState::Running)) bump_file_job_generation();
  std::uint64_t succeeded = 0;
  std::uint64_t failed = 0;
  std::optional<FailureReason> first;
  for (const auto& item : items) {
    // Checked between items only, and a failed item does not end the loop.
    if (job.cancelled()) break;
    if (const OpResult removed = remove_path(item); removed) {
      store::forget_path_tags(item.string());
      ++succeeded;
    } else {
      ++failed;
      if (!first) first = failure_reason_of(removed.error());
    }
    // Failures advance the progress too, so an uncancelled run ends at total_items.
    job.done_items.fetch_add(1);
  }
  // Items deleted from the Trash view leave the Trash.
  if (succeeded > 0) bump_trash_generation();
  // Comes after the Trash bump, since items removed before a cancel are gone all the same.
  if (job.cancelled()) return {succeeded, failed};
  // One success rules out a retry: of three items, one deleted and two refused gives (1, 2) and
  // stores no request.
  if (succeeded == 0 && failed > 0 && first && first->code == store::FailureCode::perm) {
    store_retry_request(RetryRequest{.kind = RetryKind::DeletePermanently, .destination = {}, .items = items, .records = {}, .cut = false, .conflict_policy = 0});
  }
  ActivityPayload payload = payload_of_items(items);
  payload.reason = first;
  record_activity(store::ActivityKind::del_perm, succeeded, failed, std::move(payload));
  return {succeeded, failed};
}

FileJobRef begin_delete_permanently_job(const std::vector<std::filesystem::path>& items) {
  const std::string first = items.empty() ? std::string() : items.front().filename().string();
  return begin_file_job(FileJobKind::DeletePermanently, first, "", items.size());
}

void spawn_delete_permanently(FileJobRef job, std::vector<std::filesystem::path> items, Waker waker) {
  // The closure owns the list, because the detached thread can outlive the caller.
  auto started = start_file_job_thread(
      "file-delete-perm", std::move(job),
      [items = std::move(items)](FileJob& j) { run_delete_permanently(j, items); }, std::move(waker));
  if (!started) base::fatal("failed to spawn thread");
  started->detach();
}

}  // namespace quorin::ops
