#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "plugins/plugin_manifest.h"

namespace quorin::plugins {

// One plug-in found in the plug-in folder.
struct InstalledPlugin {
  PluginManifest manifest{};
  std::filesystem::path folder{};
  // The real path of this platform's executable (see resolve_plugin_binary).
  std::optional<std::filesystem::path> binary{};
  std::uint64_t size_on_disk = 0;
};

struct PluginRegistry {
  std::vector<InstalledPlugin> plugins{};                     // by folder path
  std::unordered_map<std::string, std::string> by_ext{};      // extension → plug-in id
};

// What a scan must know that is not on disk.
struct ScanInputs {
  std::unordered_set<std::string> disabled{};
  std::unordered_set<std::string> tripped{};
};

// Reads the plug-ins under `folder`. Never fails: whatever cannot be read is
// skipped; bad manifests and folders that do not match their id are logged.
PluginRegistry scan_plugins_in(const std::filesystem::path& folder, const ScanInputs& inputs);
// The plug-in folder with the plugins.ini states and the tripped plug-ins;
// empty without a data folder.
PluginRegistry scan_plugins();

// Scans and puts the result in place of the current registry.
void rescan_plugins();
// Increases on every publish.
std::uint64_t registry_revision();

// Lookups on the process-wide registry (built by a scan on first use).
// Extensions are passed in lower case.
std::optional<std::string> plugin_for_extension(std::string_view ext);
bool has_plugin_for_extension(std::string_view ext);
std::vector<InstalledPlugin> installed_plugins();
std::optional<InstalledPlugin> installed_plugin(std::string_view id);

// Builds the registry on the thread "plugin-registry-warm", so the first
// scan does not run on the UI thread.
void warm_plugin_registry();

}  // namespace quorin::plugins
