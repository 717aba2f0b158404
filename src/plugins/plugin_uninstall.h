#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "plugins/plugin_package.h"

namespace quorin::plugins {

// How one uninstall ended: the plug-in's id and whether its folder is gone
// (removed now, or missing already).
struct PluginUninstallResult {
  std::string id;
  bool removed = false;
};

// Stops the plug-in's process and removes its folder under the plug-in
// folder. An id that could name anything outside it removes nothing.
// `remove_all` empty: std::filesystem::remove_all; tests make it fail.
PluginUninstallResult uninstall_plugin(
    std::string_view id, const PluginFolderServices& services,
    const std::function<std::error_code(const std::filesystem::path&)>& remove_all = {});

// Runs uninstall_plugin on the thread "plugin-install", so a plug-in that
// takes its time to stop never holds the window; the result goes to the
// uninstall-result slot and the UI is woken. False when another uninstall
// runs or no thread could be started (nothing was touched then).
bool start_plugin_uninstall(const std::string& id);

// Empties the slot (the UI thread after a wake).
std::optional<PluginUninstallResult> take_plugin_uninstall_result();

}  // namespace quorin::plugins
