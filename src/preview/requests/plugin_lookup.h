#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::preview {

// What the preview choices ask of the plug-in registry.
struct PluginInfo {
  std::string id;
  std::string display_name;
  std::vector<std::string> extensions;  // lower-case
  std::vector<std::string> tiers;       // "still", "video", "audio"
  bool tripped = false;                 // failed repeatedly, off for this run
};

// An enabled, not tripped plug-in registered for the lower-cased extension.
bool has_plugin_for_extension(std::string_view ext);
std::optional<PluginInfo> plugin_for_extension(std::string_view ext);
// Every installed plug-in in registry order, enabled or not; none when the
// registry cannot be read.
std::optional<std::vector<PluginInfo>> installed_plugins();

}  // namespace quorin::preview
