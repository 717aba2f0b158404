#include "ops/extract/background_file_writes.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace quorin::ops {

namespace {

// How long an idle helper waits for the next file before it gives its
// pool thread back.
constexpr auto kHelperIdle = std::chrono::milliseconds(2);

}  // namespace

// Shared with the helper jobs, which may start after the writes ended.
struct BackgroundFileWrites::State {
  enum class Stage : std::uint8_t { Queued, Writing, Placed, Failed, Dropped };
  struct Item {
    SmallFileWrite file;
    Stage stage = Stage::Queued;
  };

  explicit State(FileJob& job_ref) : job(job_ref) {}

  FileJob& job;  // used only while the writes have not ended
  std::mutex mutex;
  std::condition_variable work;   // idle helpers wait here for files
  std::condition_variable ended;  // the owner waits here for writes and helpers to end
  // Handed over and not reported yet, in order; those from `next` on are
  // queued. Items keep their place while others are added and removed.
  std::deque<Item> items;
  std::size_t next = 0;
  std::size_t held_bytes = 0;  // of the queued files and those being written
  std::size_t helpers = 0;     // spawned and not gone
  std::size_t working = 0;     // helpers that started and have not left
  std::size_t idle = 0;        // helpers waiting for files
  bool owner_waiting = false;  // wakes are asked for only when someone waits
  bool closed = false;

  std::size_t queued() const { return items.size() - next; }

  // The lock is held.
  void drop_queued() {
    for (std::size_t i = next; i < items.size(); ++i) {
      held_bytes -= items[i].file.bytes.size();
      std::string().swap(items[i].file.bytes);
      items[i].stage = Stage::Dropped;
    }
    next = items.size();
  }

  // Writes the first queued file; the lock is held on entry and on return,
  // not while writing.
  void write_next(std::unique_lock<std::mutex>& lock) {
    Item& item = items[next++];
    item.stage = Stage::Writing;
    lock.unlock();
    const bool placed = write_small_file(item.file);
    if (placed) job.done_items.fetch_add(1);
    const std::size_t size = item.file.bytes.size();
    std::string().swap(item.file.bytes);
    lock.lock();
    held_bytes -= size;
    item.stage = placed ? Stage::Placed : Stage::Failed;
    if (owner_waiting) ended.notify_all();
  }

  static void help(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    if (!state->closed) {
      ++state->working;
      while (!state->closed) {
        if (state->job.cancelled()) state->drop_queued();
        if (state->job.paused()) break;
        if (state->queued() == 0) {
          ++state->idle;
          state->work.wait_for(lock, kHelperIdle, [&] { return state->closed || state->queued() > 0; });
          --state->idle;
          if (state->queued() == 0) break;
          continue;
        }
        state->write_next(lock);
      }
      --state->working;
    }
    --state->helpers;
    if (state->owner_waiting) state->ended.notify_all();
  }
};

BackgroundFileWrites::BackgroundFileWrites(base::WorkerPool& pool, FileJob& job, Limits limits, Done done)
    : pool_(pool), limits_(limits), done_(std::move(done)), state_(std::make_shared<State>(job)) {}

BackgroundFileWrites::~BackgroundFileWrites() { finish(); }

void BackgroundFileWrites::report(std::unique_lock<std::mutex>& lock) {
  State& s = *state_;
  std::vector<State::Item> ended;
  while (!s.items.empty() && s.items.front().stage != State::Stage::Queued &&
         s.items.front().stage != State::Stage::Writing) {
    ended.push_back(std::move(s.items.front()));
    s.items.pop_front();
    --s.next;
  }
  if (ended.empty()) return;
  lock.unlock();
  for (const State::Item& item : ended) {
    --pending_;
    if (item.stage != State::Stage::Dropped) done_(item.file, item.stage == State::Stage::Placed);
  }
  lock.lock();
}

void BackgroundFileWrites::add(SmallFileWrite file) {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  report(lock);
  while (s.queued() > 0 && (s.queued() >= limits_.max_files || s.held_bytes >= limits_.max_bytes)) {
    if (s.job.cancelled()) {
      s.drop_queued();
    } else {
      s.write_next(lock);
    }
    report(lock);
  }
  s.held_bytes += file.bytes.size();
  s.items.push_back(State::Item{.file = std::move(file), .stage = State::Stage::Queued});
  ++pending_;
  const bool spawn = s.helpers < limits_.helpers;
  if (spawn) ++s.helpers;
  const bool wake = s.idle > 0;
  lock.unlock();
  if (wake) s.work.notify_one();
  if (spawn) pool_.spawn([state = state_] { State::help(state); });
}

void BackgroundFileWrites::drain() {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  for (;;) {
    report(lock);
    if (s.queued() > 0) {
      if (s.job.cancelled()) {
        s.drop_queued();
      } else if (s.job.paused()) {
        lock.unlock();
        s.job.wait_if_paused();
        lock.lock();
      } else {
        s.write_next(lock);
      }
    } else if (!s.items.empty()) {
      s.owner_waiting = true;
      s.ended.wait(lock);
      s.owner_waiting = false;
    } else {
      return;
    }
  }
}

void BackgroundFileWrites::finish() {
  drain();
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  s.closed = true;
  s.work.notify_all();
  s.owner_waiting = true;
  s.ended.wait(lock, [&] { return s.working == 0; });
  s.owner_waiting = false;
}

}  // namespace quorin::ops
