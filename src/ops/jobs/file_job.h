#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "ops/jobs/conflict_question.h"

namespace quorin::ops {

enum class FileJobKind : std::uint8_t { Copy = 0, Move = 1, Trash = 2, DeletePermanently = 3, Extract = 4 };

// Workers store Preparing, Running, Done and Cancelled; only the pause button
// stores Paused. Done and Cancelled are final.
enum class FileJobState : std::uint8_t { Preparing = 0, Running = 1, Paused = 2, Done = 3, Cancelled = 4 };

bool is_finished(FileJobState state);

using Waker = std::function<void()>;

// The question channel between a job's worker and the UI thread; guarded by
// the job's mutex.
struct JobMailbox {
  std::optional<std::pair<std::uint64_t, ConflictQuestion>> pending_question;
  std::optional<ConflictAnswer> answer;
  std::uint64_t next_question_id = 0;
  Waker waker;
  bool replace_remembered[kClashKindCount] = {false, false, false};
  std::optional<ConflictChoice> choice_for_all;
};

// One background file operation, shared by the job list, its worker and the
// transfer rows that show it. Counters and flags are read without a lock; a
// reader may see a frame-old value.
class FileJob {
 public:
  FileJob(std::uint64_t id, FileJobKind kind, std::string source_label, std::string dest_label,
          std::uint64_t item_count);

  const std::string source_label;
  const std::string dest_label;
  const std::uint64_t id;
  const std::uint64_t item_count;
  const FileJobKind kind;

  std::atomic<std::uint64_t> total_bytes{0};
  std::atomic<std::uint64_t> done_bytes{0};
  std::atomic<std::uint64_t> total_items{0};
  std::atomic<std::uint64_t> done_items{0};
  std::atomic<bool> awaiting_answer{false};

  FileJobState state() const;
  // The worker's store: a finished state is never overwritten. True when it
  // changed the state.
  bool set_state_unless_finished(FileJobState state);
  bool paused() const { return paused_.load(std::memory_order_acquire); }
  bool cancelled() const { return cancel_.load(std::memory_order_acquire); }

  // UI side. Pause flips the flag and, while the job runs, shows Paused or
  // Running; cancel clears the pause so a waiting worker sees it at once.
  void toggle_pause();
  void cancel();

  // Worker side: waits (30 ms polls, woken early by pause and cancel changes)
  // while paused; true when the job is cancelled.
  bool wait_if_paused();

  // Runs `visit` on the mailbox under the job's mutex.
  template <typename Visit>
  auto with_mailbox(Visit&& visit) {
    std::lock_guard lock(mutex_);
    return visit(mailbox_);
  }
  // Waits up to `timeout` for a mailbox change or a cancel, then runs `visit`
  // under the mutex. Never called with the mutex held.
  template <typename Visit>
  auto wait_mailbox(std::chrono::milliseconds timeout, Visit&& visit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout);
    return visit(mailbox_);
  }
  void notify_change() { changed_.notify_all(); }

 private:
  std::atomic<std::uint8_t> state_{0};
  std::atomic<bool> paused_{false};
  std::atomic<bool> cancel_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  JobMailbox mailbox_;
};

using FileJobRef = std::shared_ptr<FileJob>;

void set_job_waker(FileJob& job, Waker waker);

// The UI's answer to the open question, taken only while that question is
// still pending (false otherwise); taking it withdraws the question and
// raises the job-list generation.
bool answer_job_question(FileJob& job, ConflictAnswer answer);
// The open question with its id, copied.
std::optional<std::pair<std::uint64_t, ConflictQuestion>> job_pending_question(FileJob& job);

// done/total of bytes, else of items, capped at 1; none when both totals are 0.
std::optional<float> transfer_progress_fraction(const FileJob& job);

}  // namespace quorin::ops
