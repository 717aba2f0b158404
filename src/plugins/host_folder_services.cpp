/*
 * Fills the table of services through which installs reach the plug-in host, mostly by forwarding
 * to the host's own functions. The manifest reader is an adapter: it runs the full parser, then
 * keeps the few fields an install uses. move_folder is left empty here.
 */
#include "plugins/host_folder_services.h"

#include <optional>
#include <string>
#include <utility>

#include "plugins/failed_version.h"
#include "plugins/plugin_host.h"
#include "plugins/plugin_manifest.h"
#include "plugins/plugin_registry.h"
#include "plugins/plugins_dir.h"

namespace quorin::plugins {

namespace {

// An install only needs the id, the version and where the executables lie.
std::optional<PackageManifest> manifest_from_text(std::string_view text) {
  std::optional<PluginManifest> manifest = parse_manifest(text);
  if (!manifest) return std::nullopt;
  PackageManifest out{.id = std::move(manifest->id), .version = std::move(manifest->version), .binaries = {}};
  // Drops the platform keys and keeps the paths of all platforms: an entry linux-x86_64 with
  // bin/tool adds just bin/tool.
  for (auto& [platform, path] : manifest->binaries) out.binaries.push_back(std::move(path));
  return out;
}

}  // namespace

PluginFolderServices host_folder_services() {
  return PluginFolderServices{
      .plugins_dir = plugins_dir().value_or(std::filesystem::path()),
      .read_manifest = manifest_from_text,
      .stop_plugin_host = [](std::string_view id) { stop_plugin_host(id); },
      .rescan_plugins = [] { rescan_plugins(); },
      .set_failed_version = [](std::string_view id, std::optional<std::string> version) {
        return set_failed_version(id, version);
      },
      .move_folder = {},
  };
}

}  // namespace quorin::plugins
