#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorin::ui {

// Install results of a plug-in package, as the installer reports them.
enum class PluginInstallFailure : std::uint8_t { manifest, extraction, replace, not_plugin };
struct PluginInstallOutcome {
  std::optional<std::string> installed_id{};  // set on success
  PluginInstallFailure failure = PluginInstallFailure::not_plugin;
};

// What the confirm of each purpose calls beyond the picker's own state: the
// layout template's pane slot, the visibility page's waiting rule and the
// plug-in installer. Each returns whether anything was waiting.
struct FolderPickerServices {
  std::function<bool(const std::string&)> set_pane_slot_folder;
  std::function<bool(const std::string&)> set_rule_scope;
  std::function<PluginInstallOutcome(const std::string&)> install_plugin;
  // Starts installing a package in the background (its result comes back
  // as a notice); when set, the install waits for the user's confirmation.
  std::function<void(const std::string&)> start_plugin_install;
  std::function<void()> refresh_settings_view;
};

}  // namespace quorin::ui
