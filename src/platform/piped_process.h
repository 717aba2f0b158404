#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/process/process.h"

namespace quorin::platform {

// The read end of a child's output pipe; closed when it goes away.
class PipeReader {
 public:
  PipeReader() = default;
  explicit PipeReader(int fd) : fd_(fd) {}
  PipeReader(PipeReader&& other) noexcept;
  PipeReader& operator=(PipeReader&& other) noexcept;
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;
  ~PipeReader();

  // Reads what is there, blocking until something is; 0 at the end of data
  // or on a read error.
  std::size_t read_some(std::span<char> buffer);
  void close();

 private:
  int fd_ = -1;
};

// A child started with its standard output and error on pipes. The child
// runs in its own process group; whatever way the object goes away, the
// group is killed and the child reaped, so no process outlives it.
class PipedProcess {
 public:
  PipedProcess(ProcessId pid, PipeReader out, PipeReader err);
  PipedProcess(PipedProcess&& other) noexcept;
  PipedProcess& operator=(PipedProcess&&) = delete;
  PipedProcess(const PipedProcess&) = delete;
  PipedProcess& operator=(const PipedProcess&) = delete;
  ~PipedProcess();

  ProcessId pid() const { return pid_; }
  // Handed to the threads that drain the pipes.
  PipeReader take_stdout();
  PipeReader take_stderr();

  // Asks without blocking whether the child has ended: none while it runs,
  // its exit status (or 128 + the signal) once it has, an error when the
  // system cannot tell.
  std::expected<std::optional<int>, std::string> poll_exit();
  // Blocks until the child ends.
  std::expected<int, std::string> wait();
  // Forced kill of the child and everything it started in its group.
  void kill();

 private:
  ProcessId pid_ = -1;
  bool reaped_ = false;
  PipeReader out_;
  PipeReader err_;
};

// Starts the program (never through a shell). Standard input is the null
// device, or, when `input` is given, a pipe that already holds those bytes
// and is then closed, so that a secret passed this way never shows in the
// argument list. `input` must fit in a pipe's buffer (a few KiB is safe).
std::expected<PipedProcess, std::string> start_piped_process(const ProcessLaunch& launch,
                                                             std::optional<std::string_view> input = std::nullopt);

}  // namespace quorin::platform
