#include "app/relaunch.h"

#include <mutex>

#include "platform/process/process.h"

namespace quorin::app {

namespace {
struct UpdatedPath {
  std::mutex mutex;
  std::optional<std::string> path;
};
UpdatedPath& updated() {
  static UpdatedPath slot;
  return slot;
}
}  // namespace

void set_updated_program_path(std::string path) {
  std::lock_guard lock(updated().mutex);
  updated().path = std::move(path);
}

std::optional<std::string> updated_program_path() {
  std::lock_guard lock(updated().mutex);
  return updated().path;
}

ProgramLauncher detached_launcher() {
  return [](const std::string& program, const std::vector<std::string>& args) {
    (void)platform::spawn_detached_process(program, args);
  };
}

void relaunch_post_update(const ProgramLauncher& launch) {
  launch(updated_program_path().value_or(platform::current_executable_path()), {"--post-update"});
}

}  // namespace quorin::app
