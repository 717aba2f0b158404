/*
 * Opens a path or address with the desktop's default application by running xdg-open. The work
 * happens on a detached thread that builds the plan, starts the opener and waits for it, so the
 * caller is not held up and gets no result back. The availability check is separate: it searches
 * PATH itself and starts nothing.
 */
#include "platform/desktop/open_with_default_app.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "base/fatal.h"
#include "base/named_thread.h"
#include "platform/process/process.h"

namespace quorin::platform {
namespace {

constexpr const char* kOpener = "xdg-open";

// The kind of a start failure: the launcher's message ends in the system's
// text for the error.
std::string_view failure_kind(std::string_view message) {
  // Compares by text because the launcher returns only a message: one that ends in the system's
  // wording for ENOENT is reported as "NotFound".
  const auto ends_with_error = [&](int e) { return message.ends_with(std::strerror(e)); };
  if (ends_with_error(ENOENT)) return "NotFound";
  if (ends_with_error(EACCES) || ends_with_error(EPERM)) return "PermissionDenied";
  return "Other";
}

void open_and_wait(const std::string& text) {
  const LaunchPlan plan = default_app_launch(text);
  auto pid = launch_process(plan.argv, plan.working_folder);
  if (!pid) {
    std::cerr << "open_with_default_app: 启动 " << text << " 失败: " << pid.error() << " ("
              << failure_kind(pid.error()) << ")\n";
    return;
  }
  (void)wait_for_process(*pid);
}

}  // namespace

LaunchPlan default_app_launch(std::string_view text) {
  return LaunchPlan{.argv = {kOpener, std::string(text)}, .working_folder = launch_folder_for(text)};
}

void open_with_default_app(std::string text) {
  // The lambda owns the text, since the thread can outlive the caller's string.
  if (!base::spawn_unnamed_detached([text = std::move(text)] { open_and_wait(text); })) {
    base::fatal("failed to spawn thread");
  }
}

bool default_opener_available() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    // Only absolute folders count. With a PATH of "/usr/bin::bin", /usr/bin is tried, while the
    // empty entry and "bin" are skipped.
    if (dir.empty() || dir.front() != '/') continue;
    const std::string candidate = std::string(dir) + "/" + kOpener;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace quorin::platform
