/*
 * Computes one folder's statistics and sends partial totals during the walk, then a final result.
 * Every message carries the job's generation and index, so the receiver can match it to its
 * request. Cancelling suppresses the final result and its wake, but partial ones may already have
 * gone out.
 */
#include "fs/stats/dir_stats_job.h"

#include <sys/stat.h>

#include "fs/stats/dir_stats_walk.h"

namespace quorin::fs {

namespace {

store::DirStats stats_of(const DirStatsJob& job, const WalkTotals& totals, bool ended,
                         const std::optional<base::FileTime>& modified) {
  return store::DirStats{.path = job.path,
                         .folders = totals.folders,
                         .files = totals.files,
                         .size = totals.size,
                         .complete = ended && totals.complete,
                         .modified = modified};
}

void send(const DirStatsJob& job, store::DirStats stats) {
  // A window that closed took its channel with it; the result is not wanted.
  if (job.sender) job.sender->try_send(DirStatsMessage{std::move(stats), job.generation, job.index});
}

}  // namespace

std::optional<base::FileTime> path_modified_time(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return base::FileTime{.seconds = st.st_mtim.tv_sec, .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
}

void dir_stats_job(const DirStatsJob& job) {
  if (job.cancel.cancelled()) return;
  // Read before the walk, so a change made during it leaves the older time on the result.
  const std::optional<base::FileTime> modified = path_modified_time(job.path);
  const WalkVisibility visibility = current_walk_visibility();
  const auto progress = [&](const WalkTotals& totals) {
    send(job, stats_of(job, totals, false, modified));
    // exchange clears the flag, so there is one wake each time it is set, however many partial
    // results are sent.
    if (job.live && job.live->exchange(false) && job.wake) job.wake();
  };
  const WalkTotals totals = walk_dir_stats(job.path, visibility, job.cancel, progress);
  if (job.cancel.cancelled()) return;
  send(job, stats_of(job, totals, true, modified));
  if (job.wake) job.wake();
}

}  // namespace quorin::fs
