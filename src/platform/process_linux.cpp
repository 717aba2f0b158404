#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

extern char** environ;

namespace quorin::platform {

namespace {

std::expected<pid_t, std::string> spawn(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) return std::unexpected(program + ": " + std::strerror(rc));
  return pid;
}

}  // namespace

std::expected<void, std::string> spawn_detached_process(const std::string& program, const std::vector<std::string>& args) {
  auto pid = spawn(program, args);
  if (!pid) return std::unexpected(pid.error());
  // Reap it in the background so it never lingers as a zombie.
  std::thread([p = *pid] {
    int status = 0;
    ::waitpid(p, &status, 0);
  }).detach();
  return {};
}

std::expected<int, std::string> run_process(const std::string& program, const std::vector<std::string>& args) {
  auto pid = spawn(program, args);
  if (!pid) return std::unexpected(pid.error());
  int status = 0;
  while (::waitpid(*pid, &status, 0) < 0) {
    if (errno != EINTR) return std::unexpected(std::string("waitpid: ") + std::strerror(errno));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

std::string current_executable_path() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("/proc/self/exe") : p.string();
}

std::optional<std::string> process_working_folder(int pid) {
  if (pid <= 0) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec);
  if (ec || cwd.empty()) return std::nullopt;
  return cwd.string();
}

}  // namespace quorin::platform
