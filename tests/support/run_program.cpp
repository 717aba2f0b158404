/*
 * Starts child processes with their output on two pipes and collects that output and the exit
 * status. A child can be reaped only once, so exited_within keeps the status it got in the
 * RunningProgram, and finish_program uses that instead of waiting again. finish_program also
 * closes the pipes, so it is still due after exited_within or kill_program.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

extern char** environ;

namespace quorin::testing {

namespace {

// A program started on a fresh data folder would open its window on the
// terms, waiting for an answer: tests agree for the user unless their
// config says otherwise.
void agree_to_terms(const std::vector<std::string>& extra_env) {
  constexpr std::string_view kConfigHome = "XDG_CONFIG_HOME=";
  for (const auto& e : extra_env) {
    // Without this entry in extra_env no config is touched.
    if (!e.starts_with(kConfigHome)) continue;
    const std::filesystem::path folder = std::filesystem::path(e.substr(kConfigHome.size())) / "quorin";
    const std::filesystem::path file = folder / "config.ini";
    // A test that puts something other than a file there means it.
    std::error_code kind_error;
    const auto kind = std::filesystem::symlink_status(file, kind_error).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) return;
    std::string text;
    if (std::ifstream in{file}) text.assign(std::istreambuf_iterator<char>(in), {});
    // Any mention of the key counts, whatever its value, so a test can set its own.
    if (text.find("agreement_accepted") != std::string::npos) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(file, std::ios::app);
    // Without this, a last line "a = 1" with no line end would run together with the new key.
    if (!text.empty() && text.back() != '\n') out << '\n';
    out << "agreement_accepted = 4\n";
    return;
  }
}

}  // namespace

RunningProgram start_program(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                             const std::vector<std::string>& extra_env) {
  // Done before the fork, so the file is complete when the program reads it.
  agree_to_terms(extra_env);
  int out_pipe[2], err_pipe[2];
  // The original descriptors close at exec, while the copies dup2 makes as 1 and 2 stay open. A
  // write end passed on to another program would keep finish_program from seeing the end of the
  // output.
  if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out_pipe[1], 1);
    ::dup2(err_pipe[1], 2);
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
    // The program's windows answer the marks of wait_drawn.
    ::setenv("QUORIN_TEST_PROBE", "1", 1);
    // putenv keeps the pointer itself, which holds here because the strings live in the child
    // until exec. Coming last, extra_env overrides the variables set before it.
    for (const auto& e : extra_env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  return RunningProgram{pid, out_pipe[0], err_pipe[0]};
}

ProgramResult finish_program(RunningProgram& running) {
  ProgramResult r;
  if (running.pid < 0) return r;
  const pid_t pid = running.pid;
  // Both pipes are watched together: a child blocked on a full stderr would never finish if only
  // stdout were being read.
  pollfd fds[2] = {{running.out_fd, POLLIN, 0}, {running.err_fd, POLLIN, 0}};
  int open_fds = 2;
  char buf[4096];
  while (open_fds > 0) {
    if (::poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(fds[i].fd);
        // poll skips negative descriptors, so a closed pipe no longer wakes the loop.
        fds[i].fd = -1;
        --open_fds;
      } else {
        (i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
      }
    }
  }
  int status = running.wait_status;
  if (status < 0) ::waitpid(pid, &status, 0);
  // Exit code 3 gives 3, and an end by SIGKILL, signal 9, gives 137.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  running = {};
  return r;
}

bool exited_within(RunningProgram& running, std::chrono::milliseconds timeout) {
  if (running.wait_status >= 0) return true;
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (true) {
    int status = 0;
    // WNOHANG makes this a look without waiting, and it comes before the time check, so a timeout
    // of 0 still looks once.
    if (::waitpid(running.pid, &status, WNOHANG) == running.pid) {
      running.wait_status = status;
      return true;
    }
    if (std::chrono::steady_clock::now() >= until) return false;
    ::usleep(20 * 1000);
  }
}

void kill_program(RunningProgram& running) {
  // The pid of a reaped child may already belong to another process, so it gets no signal.
  if (running.wait_status >= 0) return;
  ::kill(running.pid, SIGKILL);
  exited_within(running, std::chrono::seconds(10));
}

bool missed_the_display(const ProgramResult& result) {
  return result.err.find("video driver (offscreen)") != std::string::npos ||
         result.err.find("cannot open the display") != std::string::npos;
}

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                          const std::vector<std::string>& extra_env) {
  RunningProgram running = start_program(program, args, cwd, extra_env);
  return finish_program(running);
}

std::vector<std::string> program_home_env(const std::string& folder) {
  return {"HOME=" + folder, "XDG_CONFIG_HOME=" + folder + "/cfg"};
}

std::vector<std::string> program_home_env_without_quick_bar(const std::string& folder) {
  const std::filesystem::path data = std::filesystem::path(folder) / "cfg" / "quorin";
  std::filesystem::create_directories(data);
  // Replaces an existing config.ini. start_program later appends the agreement line to this one.
  std::ofstream(data / "config.ini") << "quickbar_layout = off\n";
  return program_home_env(folder);
}

}  // namespace quorin::testing
