/*
 * Starts the running executable again through a launcher the caller supplies, and offers one
 * launcher that spawns a detached process.
 */
#include "app/relaunch.h"

#include "platform/process/process.h"

namespace quorin::app {

ProgramLauncher detached_launcher() {
  return [](const std::string& program, const std::vector<std::string>& args) {
    (void)platform::spawn_detached_process(program, args);
  };
}

void relaunch_post_update(const ProgramLauncher& launch) {
  launch(platform::current_executable_path(), {"--post-update"});
}

}  // namespace quorin::app
