/*
 * Runs the shared side of a file job: the worker reports state and progress, while the UI pauses,
 * cancels and answers questions. State and flags are atomics; the mutex guards the mailbox and
 * pairs with the condition variable that wakes a waiting worker. An answer is stored in the
 * mailbox and its question withdrawn in one locked step, and then the worker is notified.
 */
#include "ops/jobs/file_job.h"

#include <algorithm>

#include "ops/jobs/file_job_list.h"

namespace quorin::ops {
namespace {

constexpr std::chrono::milliseconds kPausePollInterval{30};

}  // namespace

bool is_finished(FileJobState state) { return state == FileJobState::Done || state == FileJobState::Cancelled; }

FileJob::FileJob(std::uint64_t id_value, FileJobKind kind_value, std::string source, std::string dest,
                 std::uint64_t items)
    : source_label(std::move(source)), dest_label(std::move(dest)), id(id_value), item_count(items), kind(kind_value) {}

FileJobState FileJob::state() const {
  // A number beyond the last state reads as Preparing, so the cast gives a named enumerator.
  const std::uint8_t value = state_.load(std::memory_order_acquire);
  return value > static_cast<std::uint8_t>(FileJobState::Cancelled) ? FileJobState::Preparing
                                                                      : static_cast<FileJobState>(value);
}

bool FileJob::set_state_unless_finished(FileJobState state) {
  std::uint8_t current = state_.load(std::memory_order_acquire);
  while (!is_finished(static_cast<FileJobState>(current))) {
    if (current == static_cast<std::uint8_t>(state)) return false;
    // A failed exchange reloads current, so the loop checks again whether another thread has
    // finished the job in the meantime.
    if (state_.compare_exchange_weak(current, static_cast<std::uint8_t>(state), std::memory_order_acq_rel)) {
      return true;
    }
  }
  return false;
}

void FileJob::toggle_pause() {
  const bool now_paused = !paused_.load(std::memory_order_acquire);
  paused_.store(now_paused, std::memory_order_release);
  set_state_unless_finished(now_paused ? FileJobState::Paused : FileJobState::Running);
  // wait_if_paused holds this mutex from its flag check until it sleeps. Taking it before
  // notifying means the worker is either already waiting or will see the new flag.
  std::lock_guard lock(mutex_);
  changed_.notify_all();
}

void FileJob::cancel() {
  cancel_.store(true, std::memory_order_release);
  // Cleared after cancel_ is set, so a worker that sees this pause lifted also sees the
  // cancellation and does not carry on.
  paused_.store(false, std::memory_order_release);
  std::lock_guard lock(mutex_);
  changed_.notify_all();
}

bool FileJob::wait_if_paused() {
  std::unique_lock lock(mutex_);
  while (paused() && !cancelled()) changed_.wait_for(lock, kPausePollInterval);
  return cancelled();
}

void set_job_waker(FileJob& job, Waker waker) {
  // The old waker is handed out of the locked section and destroyed here, so whatever its
  // destructor runs does not run under the job's mutex.
  Waker old = job.with_mailbox([&](JobMailbox& mailbox) { return std::exchange(mailbox.waker, std::move(waker)); });
}

bool answer_job_question(FileJob& job, ConflictAnswer answer) {
  const bool taken = job.with_mailbox([&](JobMailbox& mailbox) {
    // The id must match so that a late answer is not applied to a newer question: an answer to 4
    // is refused while 5 is pending.
    if (!mailbox.pending_question || mailbox.pending_question->first != answer.question_id) return false;
    mailbox.answer = answer;
    // Answered: the question is no longer shown to anyone, even before the
    // worker wakes to take the answer.
    mailbox.pending_question.reset();
    return true;
  });
  if (!taken) return false;
  job.notify_change();
  bump_file_job_generation();
  return true;
}

std::optional<std::pair<std::uint64_t, ConflictQuestion>> job_pending_question(FileJob& job) {
  return job.with_mailbox([](JobMailbox& mailbox) { return mailbox.pending_question; });
}

std::optional<float> transfer_progress_fraction(const FileJob& job) {
  const std::uint64_t total_bytes = job.total_bytes.load(std::memory_order_relaxed);
  const std::uint64_t total_items = job.total_items.load(std::memory_order_relaxed);
  double fraction = 0;
  // Bytes take precedence over items: 30 of 120 bytes gives 0.25 whatever the item counts, and 130
  // of 120 is capped at 1.
  if (total_bytes != 0) {
    fraction = static_cast<double>(job.done_bytes.load(std::memory_order_relaxed)) / static_cast<double>(total_bytes);
  } else if (total_items != 0) {
    fraction = static_cast<double>(job.done_items.load(std::memory_order_relaxed)) / static_cast<double>(total_items);
  } else {
    return std::nullopt;
  }
  return static_cast<float>(std::min(fraction, 1.0));
}

}  // namespace quorin::ops
