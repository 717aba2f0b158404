/*
 * Stores a plug-in's failed version inside one store::change_plugin_states call, so lookup,
 * comparison and revision step belong to the same change. Setting 1.2 twice moves the revision
 * once; the second call answers false.
 */
#include "plugins/failed_version.h"

#include "store/plugins/shared_plugin_states.h"

namespace quorin::plugins {

bool set_failed_version(std::string_view id, const std::optional<std::string>& version) {
  bool changed = false;
  store::change_plugin_states([&](store::PluginStateTable& table) {
    auto it = table.states.find(id);
    if (it == table.states.end()) it = table.states.emplace(std::string(id), store::PluginState{}).first;
    if (it->second.failed_version == version) return;
    it->second.failed_version = version;
    ++table.revision;
    changed = true;
  });
  return changed;
}

}  // namespace quorin::plugins
