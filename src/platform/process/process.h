#pragma once

#include <atomic>
#include <chrono>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorin::platform {

// Starts `program` (looked up on PATH when it has no "/") with the given
// arguments, without a shell, and does not wait for it.
std::expected<void, std::string> spawn_detached_process(const std::string& program, const std::vector<std::string>& args);

// The same, waiting until it ends; gives its exit status.
std::expected<int, std::string> run_process(const std::string& program, const std::vector<std::string>& args);

// A program to start as an argument list, never through a shell.
struct ProcessLaunch {
  std::string program{};  // looked up on PATH when it has no "/"
  std::vector<std::string> args{};
  std::optional<std::string> working_folder{};
  bool quiet = false;  // standard input, output and error go to /dev/null
  bool errors_to_output = false;  // run_process_output: standard error joins the collected output
  // "NAME=value" entries the child gets as its whole environment; none
  // passes this program's own.
  std::optional<std::vector<std::string>> environment{};
};

using ProcessId = int;

// Every launcher below starts the child with only its standard streams
// open: whatever else this program holds (including descriptors a library
// opened without close-on-exec) never reaches it. Every child starts with
// default signal actions and an empty signal mask, whatever this program
// ignores or blocks (it ignores SIGPIPE).

// Starts the program and returns at once; the caller reaps it with
// wait_for_process or poll_process, or hands it to reap_in_background.
std::expected<ProcessId, std::string> start_process(const ProcessLaunch& launch);

// The launcher in its smallest form: argv[0] is the program (looked up on
// PATH when it has no "/"), the rest its arguments, each passed as it is;
// the child works in `working_folder` when one is given, and its standard
// streams are the null device. Same reaping duty as start_process.
std::expected<ProcessId, std::string> launch_process(std::span<const std::string> argv,
                                                     const std::optional<std::string>& working_folder);

// A child whose standard input, output and error are pipes this program
// holds (close-on-exec, so no other child inherits them). `pidfd` names the
// process for signals even after its id is reused; the owner closes the
// descriptors and reaps the child.
struct PipedChild {
  ProcessId pid = -1;
  int pidfd = -1;
  int input_fd = -1;   // the child's standard input
  int output_fd = -1;  // the child's standard output
  int error_fd = -1;   // the child's standard error
};
std::expected<PipedChild, std::string> start_process_with_pipes(const ProcessLaunch& launch);

// SIGKILL through the process descriptor; nothing once the process is gone.
void kill_by_pidfd(int pidfd);

// Waits until the process ends; its exit status, or 128 + the signal.
std::expected<int, std::string> wait_for_process(ProcessId pid);

// Asks without blocking: none while the process runs, its exit status (or
// 128 + the signal) once it has ended and is reaped, an error when the
// system cannot tell (then it is not this program's child any more).
std::expected<std::optional<int>, std::string> poll_process(ProcessId pid);

// Waits for the process on a background thread so it never lingers as a
// zombie; for children nobody waits for.
void reap_in_background(ProcessId pid);

// What a program wrote to its standard output and how it ended.
struct ProcessOutput {
  std::string output{};
  int status = 0;        // exit status, or 128 + the signal
  bool stopped = false;  // killed at the deadline or on cancel; `output` is what came before
};

// Runs the program (standard input and error to /dev/null, unless errors go
// to the output) and collects its standard output. Past `deadline`, or once `cancel` is set, the program is
// killed and what it wrote so far is given.
std::expected<ProcessOutput, std::string> run_process_output(const ProcessLaunch& launch,
                                                             std::chrono::milliseconds deadline,
                                                             const std::atomic<bool>* cancel = nullptr);

// The path of the running executable.
std::string current_executable_path();

// The folder a running process works in (read from /proc); none when the
// process is gone or its folder cannot be read.
std::optional<std::string> process_working_folder(int pid);

}  // namespace quorin::platform
