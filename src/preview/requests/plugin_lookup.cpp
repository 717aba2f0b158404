/*
 * Turns plug-in registry entries into the small PluginInfo records that the preview choices read.
 * info_of copies the manifest fields and asks the breaker at that moment, so `tripped` is a
 * snapshot and does not follow later failures.
 */
#include "preview/requests/plugin_lookup.h"

#include "plugins/plugin_breaker.h"
#include "plugins/plugin_registry.h"

namespace quorin::preview {

namespace {

PluginInfo info_of(const plugins::InstalledPlugin& plugin) {
  return PluginInfo{.id = plugin.manifest.id,
                    .display_name = plugin.manifest.name,
                    .extensions = plugin.manifest.exts,
                    .tiers = plugin.manifest.tiers,
                    .tripped = plugins::is_tripped(plugin.manifest.id)};
}

}  // namespace

bool has_plugin_for_extension(std::string_view ext) { return plugins::has_plugin_for_extension(ext); }

std::optional<PluginInfo> plugin_for_extension(std::string_view ext) {
  const auto id = plugins::plugin_for_extension(ext);
  if (!id) return std::nullopt;
  const auto plugin = plugins::installed_plugin(*id);
  // The id and the plug-in come from two separate lookups, so the second can miss as well.
  if (!plugin) return std::nullopt;
  return info_of(*plugin);
}

std::optional<std::vector<PluginInfo>> installed_plugins() {
  std::vector<PluginInfo> infos;
  for (const plugins::InstalledPlugin& plugin : plugins::installed_plugins()) infos.push_back(info_of(plugin));
  return infos;
}

}  // namespace quorin::preview
