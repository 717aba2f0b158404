/*
 * Plans and starts the runs that open a set of paths with a chosen application. Planning turns the
 * application text into argument lists, either directly or through a desktop entry, and starts
 * nothing. Launching begins only once the whole plan has succeeded, so an unreadable entry means
 * no child at all.
 */
#include "platform/desktop/open_with_app.h"

#include "platform/desktop/desktop_apps.h"
#include "platform/desktop/desktop_exec.h"
#include "platform/process/process.h"

namespace quorin::platform {

std::expected<std::vector<LaunchPlan>, std::string> open_with_app_launches(const std::string& app,
                                                                            std::span<const std::string> paths) {
  const std::optional<std::string> first_folder =
      paths.empty() ? std::nullopt : launch_folder_for(paths.front());
  if (!app.ends_with(".desktop")) {
    std::vector<std::string> argv{app};
    argv.insert(argv.end(), paths.begin(), paths.end());
    // For example, "viewer" with "/a/x" and "/a/y" gives the arguments viewer, /a/x, /a/y and the
    // working folder /a.
    return std::vector<LaunchPlan>{LaunchPlan{.argv = std::move(argv), .working_folder = first_folder}};
  }
  const std::optional<std::string> file = desktop_entry_file(app);
  if (!file) return std::unexpected(app + ": no such desktop entry");
  auto entry = read_desktop_entry(*file);
  if (!entry) return std::unexpected(*file + ": " + entry.error());
  auto runs = exec_argvs(*entry, *file, paths);
  if (!runs) return std::unexpected(*file + ": " + runs.error());
  std::vector<LaunchPlan> plans;
  for (auto& argv : *runs) {
    // The folder is copied, not moved, because each further run of the same entry needs it again.
    plans.push_back(LaunchPlan{.argv = std::move(argv),
                               .working_folder = entry->working_folder ? entry->working_folder : first_folder});
  }
  return plans;
}

std::expected<void, std::string> open_with_app(const std::string& app, std::span<const std::string> paths) {
  auto plans = open_with_app_launches(app, paths);
  if (!plans) return std::unexpected(plans.error());
  std::string failures;
  for (const LaunchPlan& plan : *plans) {
    auto pid = launch_process(plan.argv, plan.working_folder);
    if (pid) {
      reap_in_background(*pid);
    } else {
      // One failed start does not stop the remaining runs; the messages are gathered and joined
      // with "; ".
      failures += (failures.empty() ? "" : "; ") + pid.error();
    }
  }
  if (!failures.empty()) return std::unexpected(failures);
  return {};
}

}  // namespace quorin::platform
