#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "net/http_agent.h"
#include "plugins/catalogue_entry.h"
#include "plugins/plugin_install_result.h"
#include "plugins/plugin_package.h"

namespace quorin::plugins {

// The plug-in host's services every install uses, set once at start-up.
void set_plugin_folder_services(PluginFolderServices services);
PluginFolderServices plugin_folder_services();

// Downloads (resuming a partial download), checks and installs a catalogue
// entry. `known_ids` are the catalogue's ids, so stale downloads of other
// plug-ins stay. Percentages go to the catalogue state.
PluginInstallResult install_from_catalog(const CatalogEntry& entry, const PluginFolderServices& services,
                                         const net::HttpAgent& agent, const std::vector<std::string>& known_ids);

// Starts a catalogue install on the thread "plugin-install" when the host
// is new enough for the entry and no other catalogue install runs; the
// result goes to the install-result slot. Answers whether it started.
bool start_catalog_install(const CatalogEntry& entry, const net::HttpAgent& agent = net::http_download_agent());

// Installs a local package on the thread "plugin-install" (the UI never
// waits for a plug-in to stop); the result goes to the install-result slot.
void install_local_plugin_package(const std::filesystem::path& zip);

}  // namespace quorin::plugins
