/*
 * Removes a plug-in's folder, on the caller's thread or on a detached one. The detached run claims
 * the `running` flag, leaves its result in a single slot under the mutex, clears the flag and
 * wakes the UI, which then empties the slot. The result must be stored before the wake, or the UI
 * could find nothing.
 */
#include "plugins/plugin_uninstall.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <utility>

#include "base/named_thread.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_install.h"
#include "store/plugins/plugin_states.h"

namespace quorin::plugins {

namespace fsys = std::filesystem;

namespace {

struct UninstallSlot {
  std::mutex mutex;
  std::optional<PluginUninstallResult> result;
  std::atomic<bool> running{false};
};

UninstallSlot& uninstall_slot() {
  static UninstallSlot s;
  return s;
}

std::error_code remove_folder(const fsys::path& folder) {
  std::error_code ec;
  fsys::remove_all(folder, ec);
  return ec;
}

}  // namespace

PluginUninstallResult uninstall_plugin(std::string_view id, const PluginFolderServices& services,
                                       const std::function<std::error_code(const fsys::path&)>& remove_all) {
  PluginUninstallResult result{std::string(id), false};
  // Checked before the path is built: an empty plugins_dir would make it relative to the working
  // directory.
  if (!store::is_valid_plugin_id(id) || services.plugins_dir.empty()) return result;
  // Comes before the removal because Windows does not delete an executable that is running.
  if (services.stop_plugin_host) services.stop_plugin_host(id);
  const fsys::path folder = services.plugins_dir / fsys::path(std::string(id));
  std::error_code ec;
  // symlink_status looks at a link itself, so a dangling link still counts as existing and gets
  // removed. A missing folder is a success; other errors leave `removed` false.
  const bool exists = fsys::symlink_status(folder, ec).type() != fsys::file_type::not_found;
  if (ec && ec != std::errc::no_such_file_or_directory) return result;
  if (exists) {
    if (remove_all ? remove_all(folder) : remove_folder(folder)) return result;
  }
  result.removed = true;
  return result;
}

bool start_plugin_uninstall(const std::string& id) {
  UninstallSlot& s = uninstall_slot();
  // exchange tests and claims in one step, so two callers cannot both start.
  if (s.running.exchange(true)) return false;
  const bool started = base::spawn_detached("plugin-install", [id] {
    PluginUninstallResult result = uninstall_plugin(id, plugin_folder_services());
    {
      const std::lock_guard lock(uninstall_slot().mutex);
      uninstall_slot().result = std::move(result);
    }
    uninstall_slot().running = false;
    wake_plugin_ui();
  });
  // No worker exists to clear the flag in this case.
  if (!started) s.running = false;
  return started;
}

std::optional<PluginUninstallResult> take_plugin_uninstall_result() {
  const std::lock_guard lock(uninstall_slot().mutex);
  // A plain move would leave the optional engaged; exchange empties it, so a result is delivered
  // once.
  return std::exchange(uninstall_slot().result, std::nullopt);
}

}  // namespace quorin::plugins
