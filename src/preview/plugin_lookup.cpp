/*
 * Answers plug-in queries as if none were installed; the installed list is present but empty, not
 * absent.
 */
#include "preview/plugin_lookup.h"

namespace quorin::preview {

bool has_plugin_for_extension(std::string_view ext) { return plugin_for_extension(ext).has_value(); }
std::optional<PluginInfo> plugin_for_extension(std::string_view) { return std::nullopt; }
std::optional<std::vector<PluginInfo>> installed_plugins() { return std::vector<PluginInfo>{}; }

}  // namespace quorin::preview
