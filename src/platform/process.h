#pragma once

#include <atomic>
#include <chrono>
#include <expected>
#include <optional>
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
};

using ProcessId = int;

// Starts the program and returns at once; the caller reaps it with
// wait_for_process.
std::expected<ProcessId, std::string> start_process(const ProcessLaunch& launch);

// Waits until the process ends; its exit status, or 128 + the signal.
std::expected<int, std::string> wait_for_process(ProcessId pid);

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
