/*
 * Keeps one process-wide list of file jobs behind a reader-writer lock, with atomic counters and a
 * flag beside it that are read without that lock. Beginning or dismissing a job changes the list
 * first and raises the generation after, so a reader that sees the new number also finds the
 * change. Readers work on a copied vector of shared references, which keeps the jobs alive after
 * they leave the list.
 */
#include "ops/jobs/file_job_list.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <thread>

namespace quorin::ops {
namespace {

struct JobList {
  std::shared_mutex mutex;
  std::vector<FileJobRef> jobs;
  std::atomic<std::uint64_t> next_id{1};
  std::atomic<std::uint64_t> generation{0};
  std::atomic<bool> fs_changed{false};
  std::atomic<std::uint64_t> trash_generation{0};
};

JobList& job_list() {
  static JobList value;
  return value;
}

}  // namespace

FileJobRef begin_file_job(FileJobKind kind, std::string source_label, std::string dest_label,
                          std::uint64_t item_count) {
  JobList& list = job_list();
  auto job = std::make_shared<FileJob>(list.next_id.fetch_add(1), kind, std::move(source_label), std::move(dest_label),
                                       item_count);
  {
    std::unique_lock lock(list.mutex);
    list.jobs.push_back(job);
  }
  bump_file_job_generation();
  return job;
}

std::vector<FileJobRef> file_jobs_snapshot() {
  JobList& list = job_list();
  std::shared_lock lock(list.mutex);
  return list.jobs;
}

void dismiss_file_job(std::uint64_t id) {
  JobList& list = job_list();
  // Declared outside the locked block so that, if this is the last reference, the job is destroyed
  // after the lock is released.
  FileJobRef removed;
  {
    std::unique_lock lock(list.mutex);
    const auto found = std::ranges::find_if(
        list.jobs, [id](const FileJobRef& job) { return job->id == id && is_finished(job->state()); });
    if (found == list.jobs.end()) return;
    removed = std::move(*found);
    list.jobs.erase(found);
  }
  bump_file_job_generation();
}

bool cancel_unfinished_jobs(std::chrono::milliseconds limit) {
  // Works on a snapshot, so the list stays unlocked during the wait; a job begun after this point
  // is neither cancelled nor waited for.
  const std::vector<FileJobRef> jobs = file_jobs_snapshot();
  const auto unfinished = [&jobs] {
    return std::ranges::any_of(jobs, [](const FileJobRef& job) { return !is_finished(job->state()); });
  };
  for (const FileJobRef& job : jobs) {
    if (!is_finished(job->state())) job->cancel();
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  constexpr auto kPoll = std::chrono::milliseconds(10);
  while (unfinished()) {
    // Checked after the states, so a zero limit still gives true when nothing is unfinished. The
    // wait can overrun the limit by about one poll.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

std::uint64_t file_job_generation() { return job_list().generation.load(); }

void bump_file_job_generation() { job_list().generation.fetch_add(1); }

void set_fs_changed() { job_list().fs_changed.store(true); }

// Reads and clears in one atomic step; a separate load and store could lose a change set between
// them.
bool take_fs_changed() { return job_list().fs_changed.exchange(false); }

std::uint64_t trash_generation() { return job_list().trash_generation.load(); }

void bump_trash_generation() { job_list().trash_generation.fetch_add(1); }

void reset_file_jobs_for_tests() {
  JobList& list = job_list();
  std::unique_lock lock(list.mutex);
  list.jobs.clear();
  list.next_id.store(1);
}

}  // namespace quorin::ops
