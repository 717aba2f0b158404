#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quorin::term {

// At most this much output waits unparsed; a full queue holds the reader,
// and with it the program, back.
inline constexpr std::size_t kMaxPendingOutput = 4U << 20;
// At most this much output is parsed per frame.
inline constexpr std::size_t kMaxOutputPerFrame = 1U << 20;
inline constexpr std::size_t kReadChunk = 4096;

// What a shell child runs.
struct ShellCommand {
  std::string program;
  std::vector<std::string> args;
  std::optional<std::string> working_folder;
};

// Output handed from the reader thread to the UI thread, bounded in bytes.
class OutputQueue {
 public:
  // Blocks while the queue is full; false once it is closed.
  bool push(std::string chunk);
  // Takes up to `limit` bytes (whole chunks, the last one cut) without
  // blocking.
  std::string take(std::size_t limit);
  std::size_t pending() const;
  void close();

 private:
  mutable std::mutex mutex_;
  std::condition_variable room_;
  std::deque<std::string> chunks_;
  std::size_t front_used_ = 0;  // bytes of the first chunk already taken
  std::size_t bytes_ = 0;
  bool closed_ = false;
};

// How the shell ended, as far as known.
enum class ExitState : std::uint8_t { EndedWithoutCode = 0, Exited = 1, Unknown = 2 };

// A running shell on a pseudo-terminal, with its "pty-read" thread.
// Dropping it stops the shell: its process group gets SIGHUP and it is
// reaped on a "pty-reap" thread, so no zombie stays.
class PtyChild {
 public:
  using WakeHook = std::shared_ptr<const std::function<void()>>;

  static std::expected<std::unique_ptr<PtyChild>, std::string> start(const ShellCommand& command, std::uint16_t cols,
                                                                     std::uint16_t rows, WakeHook wake);
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  int pid() const { return pid_; }
  // Output waiting for the parser, at most `limit` bytes; clears the
  // output-pending flag.
  std::string take_output(std::size_t limit);
  std::size_t output_waiting() const { return queue_->pending(); }
  bool reader_ended() const { return shared_->reader_ended.load(); }
  // Asks the system whether the shell ended (without waiting) while that
  // is unknown; the state as now known.
  ExitState poll_exit();
  ExitState exit_state() const { return exit_state_; }
  std::int32_t exit_code() const { return exit_code_; }

  // Queues the bytes and writes what the terminal takes now; never blocks.
  void write(std::string_view bytes);
  // Writes more of what waits; true while bytes still wait.
  bool flush_writes();
  std::size_t writes_waiting() const { return write_queue_.size() - write_done_; }

  bool resize(std::uint16_t cols, std::uint16_t rows);

 private:
  struct Shared {
    std::atomic<bool> reader_ended{false};
    std::atomic<bool> output_pending{false};
  };
  PtyChild() = default;

  std::shared_ptr<OutputQueue> queue_;
  std::shared_ptr<Shared> shared_;
  std::thread reader_;
  int master_ = -1;
  int wake_read_ = -1;
  int wake_write_ = -1;
  int pid_ = -1;
  bool reaped_ = false;
  ExitState exit_state_ = ExitState::Unknown;
  std::int32_t exit_code_ = 0;
  std::string write_queue_;
  std::size_t write_done_ = 0;
};

}  // namespace quorin::term
