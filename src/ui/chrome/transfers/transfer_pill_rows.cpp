/*
 * Adds and removes the pill's rows, keeping them matched to the process-wide jobs by id. A removed
 * row also has its job dismissed.
 */
#include "ui/chrome/transfers/transfer_pill_rows.h"

#include <algorithm>

#include "ops/jobs/file_job_list.h"

namespace quorin::ui {

void add_new_transfer_rows(TransferPill& pill, const std::vector<ops::FileJobRef>& jobs) {
  for (const ops::FileJobRef& job : jobs) {
    if (!job) continue;
    // Searches the rows added in this call too, so a job listed twice gets one row.
    const bool known = std::ranges::any_of(pill.rows, [&](const TransferRow& row) { return row.job && row.job->id == job->id; });
    if (known) continue;
    TransferRow row;
    row.job = job;
    // The speed counts from what the job had done when the pill first saw it.
    row.last_done_bytes = job->done_bytes.load(std::memory_order_relaxed);
    pill.rows.push_back(std::move(row));
  }
}

bool drop_transfer_rows(TransferPill& pill, const std::function<bool(const TransferRow&)>& drop) {
  std::vector<std::uint64_t> dismissed;
  const std::size_t removed = std::erase_if(pill.rows, [&](const TransferRow& row) {
    if (!drop(row)) return false;
    if (row.job) dismissed.push_back(row.job->id);
    return true;
  });
  // Dismissal waits until the erase is complete, so the job list is not called while the rows are
  // being moved.
  for (const std::uint64_t id : dismissed) ops::dismiss_file_job(id);
  return removed != 0;
}

bool transfer_row_finished(const TransferRow& row) { return row.job && ops::is_finished(row.job->state()); }

}  // namespace quorin::ui
