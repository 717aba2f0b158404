/*
 * Runs a shell on a pseudo-terminal and moves bytes both ways. A reader thread polls the terminal
 * and pushes output into a bounded queue, then calls the wake hook so the owner can fetch it with
 * take_output. Input goes the other way without a thread: write appends to a buffer and
 * flush_writes sends what the terminal accepts. Shutdown depends on order: wake the reader, close
 * the queue, join the thread, and only then close the descriptors.
 */
#include "term/pty_child.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/named_thread.h"
#include "platform/process/pty_process.h"

namespace quorin::term {

bool OutputQueue::push(std::string chunk) {
  std::unique_lock lock(mutex_);
  // Tests the bytes already queued, not the new chunk's size, so the total can pass the limit by
  // almost one chunk: at 4194303 bytes a 4096-byte chunk still enters. It also means a chunk of
  // any size gets in eventually.
  room_.wait(lock, [&] { return closed_ || bytes_ < kMaxPendingOutput; });
  if (closed_) return false;
  bytes_ += chunk.size();
  chunks_.push_back(std::move(chunk));
  return true;
}

std::string OutputQueue::take(std::size_t limit) {
  std::string out;
  {
    std::lock_guard lock(mutex_);
    while (!chunks_.empty() && out.size() < limit) {
      std::string& front = chunks_.front();
      // Bounded by what is left of the front chunk and of the limit. With two 4096-byte chunks and
      // a limit of 5000, the first goes whole and 904 bytes of the second follow; front_used_
      // becomes 904 and 3192 bytes stay queued.
      const std::size_t n = std::min(front.size() - front_used_, limit - out.size());
      out.append(front, front_used_, n);
      front_used_ += n;
      if (front_used_ == front.size()) {
        chunks_.pop_front();
        front_used_ = 0;
      }
    }
    bytes_ -= out.size();
  }
  // Signalled after the lock is released, so a woken push does not run straight into a held mutex.
  room_.notify_all();
  return out;
}

std::size_t OutputQueue::pending() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

// Makes a blocked push return false. Chunks already queued can still be taken.
void OutputQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  room_.notify_all();
}

namespace {

// The "pty-read" thread: waits for output or the wake pipe, hands output
// over in chunks of at most 4096 bytes, and stops at end of output (EIO on
// Linux once no process holds the terminal), on any other error or when
// woken.
void read_loop(int master, int wake_read, const std::shared_ptr<OutputQueue>& queue,
               const PtyChild::WakeHook& wake, std::atomic<bool>& reader_ended, std::atomic<bool>& output_pending) {
  char buf[kReadChunk];
  for (;;) {
    pollfd fds[2] = {{master, POLLIN, 0}, {wake_read, POLLIN, 0}};
    // No timeout: only terminal activity, the wake pipe or a signal ends the wait.
    const int r = ::poll(fds, 2, -1);
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Checked before the terminal, so a stop request wins even while output keeps coming.
    if (fds[1].revents != 0) break;
    if (fds[0].revents == 0) continue;
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n > 0) {
      // May block here on a full queue, where the wake pipe is not watched; closing the queue is
      // what releases it.
      if (!queue->push(std::string(buf, static_cast<std::size_t>(n)))) break;
      output_pending.store(true);
      if (wake && *wake) (*wake)();
      continue;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    break;
  }
  // Set before the hook runs, so whoever it wakes already sees that the reader has ended.
  reader_ended.store(true);
  if (wake && *wake) (*wake)();
}

}  // namespace

std::expected<std::unique_ptr<PtyChild>, std::string> PtyChild::start(const ShellCommand& command,
                                                                       std::uint16_t cols, std::uint16_t rows,
                                                                       WakeHook wake) {
  platform::PtyLaunch launch{.program = command.program,
                             .args = command.args,
                             .working_folder = command.working_folder,
                             .environment = platform::terminal_environment(),
                             .cols = cols,
                             .rows = rows};
  auto spawned = platform::spawn_on_pty(launch);
  if (!spawned) return std::unexpected(spawned.error());
  std::unique_ptr<PtyChild> child(new PtyChild());
  // From here the object owns the descriptor and the process, so a later failure only has to drop
  // child for the destructor to clean up.
  child->master_ = spawned->master_fd;
  child->pid_ = spawned->pid;
  int wake_pipe[2] = {-1, -1};
  if (::pipe2(wake_pipe, O_CLOEXEC) != 0) {
    const int err = errno;
    child->queue_ = std::make_shared<OutputQueue>();
    child->shared_ = std::make_shared<Shared>();
    child.reset();  // stops and reaps the shell
    return std::unexpected(std::string(std::strerror(err)));
  }
  // Both ends stay open until the reader has been joined, so waking it can
  // never write into a closed pipe.
  child->wake_read_ = wake_pipe[0];
  child->wake_write_ = wake_pipe[1];
  child->queue_ = std::make_shared<OutputQueue>();
  child->shared_ = std::make_shared<Shared>();
  // The thread holds its own references to the queue, flags and hook. The descriptors are plain
  // numbers, valid because the destructor joins before closing them.
  auto thread = base::spawn_named(
      "pty-read", [master = child->master_, wake_read = wake_pipe[0], queue = child->queue_, wake,
                   shared = child->shared_] {
        read_loop(master, wake_read, queue, wake, shared->reader_ended, shared->output_pending);
      });
  if (!thread) {
    child.reset();
    return std::unexpected(thread.error());
  }
  child->reader_ = std::move(*thread);
  return child;
}

PtyChild::~PtyChild() {
  if (wake_write_ >= 0) {
    const char x = 'x';
    ssize_t ignored = ::write(wake_write_, &x, 1);
    (void)ignored;
  }
  // Must come before the join, or a reader waiting for room in a full queue would never finish.
  if (queue_) queue_->close();
  // Once reaped, the id may already be another process's.
  if (!reaped_) {
    platform::hang_up_group(pid_);
    const int pid = pid_;
    // Waiting on a separate thread keeps a slow shell from holding up the caller; if that thread
    // cannot start, the wait happens here. The id is copied because the thread can outlive this
    // object.
    if (pid > 0 && !base::spawn_detached("pty-reap", [pid] { platform::wait_child(pid); })) platform::wait_child(pid);
  }
  if (reader_.joinable()) reader_.join();
  if (master_ >= 0) ::close(master_);
  if (wake_write_ >= 0) ::close(wake_write_);
  if (wake_read_ >= 0) ::close(wake_read_);
}

std::string PtyChild::take_output(std::size_t limit) {
  shared_->output_pending.store(false);
  return queue_->take(limit);
}

ExitState PtyChild::poll_exit() {
  // After the child is reaped its id is not asked about again, as the system may have reused it.
  if (exit_state_ != ExitState::Unknown || reaped_) return exit_state_;
  const auto ended = platform::poll_child_exit(pid_);
  if (!ended) return exit_state_;
  reaped_ = true;
  exit_state_ = ended->exited ? ExitState::Exited : ExitState::EndedWithoutCode;
  exit_code_ = ended->code;
  return exit_state_;
}

void PtyChild::write(std::string_view bytes) {
  write_queue_.append(bytes);
  flush_writes();
}

bool PtyChild::flush_writes() {
  // Sends from write_done_ onward, so a partial write resumes where it stopped. EAGAIN leaves the
  // rest for a later call.
  while (write_done_ < write_queue_.size()) {
    const ssize_t n = ::write(master_, write_queue_.data() + write_done_, write_queue_.size() - write_done_);
    if (n > 0) {
      write_done_ += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) break;
    // The terminal is gone or takes nothing: what waits is dropped.
    write_done_ = write_queue_.size();
  }
  if (write_done_ == write_queue_.size()) {
    write_queue_.clear();
    write_done_ = 0;
    return false;
  }
  // Erasing shifts all remaining bytes, so it waits until more than 65536 are done. With 70000 of
  // 200000 sent, the buffer shrinks to 130000; with 10000 sent, only the offset moves.
  if (write_done_ > (64U << 10)) {
    write_queue_.erase(0, write_done_);
    write_done_ = 0;
  }
  return true;
}

bool PtyChild::resize(std::uint16_t cols, std::uint16_t rows) { return platform::set_pty_size(master_, cols, rows); }

}  // namespace quorin::term
