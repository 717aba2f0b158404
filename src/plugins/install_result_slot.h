#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorin::plugins {

// How a plug-in install from the catalogue ended badly.
enum class InstallFailure : std::uint8_t { Download = 0, Checksum = 1, IdMismatch = 2, Install = 3 };

// The id of the installed plug-in, or why it failed.
using PluginInstallResult = std::variant<std::string, InstallFailure>;

// The install worker's report to the UI: replaces one not yet taken, then
// wakes the UI. The UI takes it (emptying the slot) on Wake.
void post_plugin_install_result(PluginInstallResult result);
std::optional<PluginInstallResult> take_plugin_install_result();

// Raised when the catalogue or an install changed what the plug-ins page
// shows; the UI takes it on Wake and refreshes the page.
void raise_plugins_page_changed();
bool take_plugins_page_changed();

}  // namespace quorin::plugins
