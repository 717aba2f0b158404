/*
 * Builds the list of installed plug-ins from disk and answers lookups from it. Each scan yields a
 * complete PluginRegistry that is never changed after publishing; readers take a shared pointer to
 * it, so a registry replaced by a rescan lives on until its last reader lets go. Lookups go
 * through current_registry(), which scans on first use, while rescan_plugins() replaces the result
 * at any time. The mutex guards only the pointer, and scans run outside it.
 */
#include "plugins/plugin_registry.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "base/log.h"
#include "base/log_escape.h"
#include "base/named_thread.h"
#include "base/bounded_file.h"
#include "plugins/folder_size.h"
#include "plugins/plugin_binary.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugins_dir.h"
#include "store/plugins/shared_plugin_states.h"

namespace quorin::plugins {

namespace {

namespace stdfs = std::filesystem;


void warn_about_file(std::string_view message, const stdfs::path& path) {
  base::log_warn("[quorin::plugins::registry] " + std::string(message) + base::escape_log_controls(path.string()));
}

// Sorted because directory iteration has no defined order, and the order decides which plug-in
// wins an extension in scan_plugins_in. An error while iterating ends the list but keeps the
// folders found so far.
std::vector<stdfs::path> plugin_folders(const stdfs::path& folder) {
  std::vector<stdfs::path> folders;
  std::error_code ec;
  stdfs::directory_iterator it(folder, ec);
  if (ec) return folders;
  for (; it != stdfs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code type_ec;
    if (stdfs::is_directory(it->path(), type_ec)) folders.push_back(it->path());
  }
  std::ranges::sort(folders);
  return folders;
}

// The lead byte gives the sequence length, and the bytes after it must look like 10xxxxxx. For E6
// 8F 92, E6 >> 4 is 14, so the length is 3 and both followers pass the mask. A lone 8F matches no
// lead pattern, gets length 0 and fails.
bool valid_utf8_name(const std::string& name) {
  std::size_t i = 0;
  while (i < name.size()) {
    const auto c = static_cast<unsigned char>(name[i]);
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > name.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) return false;
    }
    i += len;
  }
  return true;
}

std::optional<InstalledPlugin> read_plugin(const stdfs::path& folder) {
  const std::string name = folder.filename().string();
  // Staging folders are passed over silently, even when they already hold a valid manifest.
  if (!valid_utf8_name(name) || name.ends_with(".staging")) return std::nullopt;
  const stdfs::path manifest_path = folder / kManifestName;
  const auto text = base::read_bounded_file(manifest_path, base::FileKind::PluginManifest);
  if (!text) return std::nullopt;
  auto manifest = parse_manifest(*text);
  if (!manifest) {
    warn_about_file("插件 manifest 解析失败，跳过：", manifest_path);
    return std::nullopt;
  }
  // Uninstalling finds the folder by joining the id to the plug-in folder, so the two must be
  // equal. It also keeps ids unique within one scan.
  if (manifest->id != name) {
    warn_about_file("插件目录名与 manifest id 不一致，跳过：", folder);
    return std::nullopt;
  }
  InstalledPlugin plugin{.manifest = std::move(*manifest), .folder = folder};
  // Without a usable binary the plug-in is still listed, but scan_plugins_in gives it no
  // extensions.
  if (const auto relative = platform_binary(plugin.manifest)) plugin.binary = resolve_plugin_binary(folder, *relative);
  plugin.size_on_disk = folder_size(folder);
  return plugin;
}

struct SharedRegistry {
  std::shared_mutex mutex;
  std::shared_ptr<const PluginRegistry> current;
  std::atomic<std::uint64_t> revision{0};
};

SharedRegistry& shared() {
  // Never destroyed: decode threads may still look up while the process exits.
  static auto* registry = new SharedRegistry;
  return *registry;
}

// The scan runs between the two locks so that slow disk reads block no reader. Several threads may
// therefore scan at once; the second check keeps whatever was published first, so a late first-use
// scan cannot overwrite a newer rescan.
std::shared_ptr<const PluginRegistry> current_registry() {
  SharedRegistry& reg = shared();
  {
    std::shared_lock lock(reg.mutex);
    if (reg.current) return reg.current;
  }
  auto built = std::make_shared<const PluginRegistry>(scan_plugins());
  std::unique_lock lock(reg.mutex);
  if (!reg.current) {
    reg.current = std::move(built);
    reg.revision.fetch_add(1);
  }
  return reg.current;
}

}  // namespace

PluginRegistry scan_plugins_in(const stdfs::path& folder, const ScanInputs& inputs) {
  PluginRegistry registry;
  for (const stdfs::path& path : plugin_folders(folder)) {
    auto plugin = read_plugin(path);
    if (!plugin) continue;
    const PluginManifest& m = plugin->manifest;
    // The conditions limit only the extension map; the plug-in is listed either way. try_emplace
    // keeps the first claim: if folders "a" and "b" both name "xyz", it goes to "a", or to "b"
    // when "a" is disabled. `m` refers into `plugin`, so it must not be used after the move below.
    if (plugin->binary && m.protocol == kProtocolVersion && !inputs.disabled.contains(m.id) &&
        !inputs.tripped.contains(m.id)) {
      for (const std::string& ext : m.exts) registry.by_ext.try_emplace(ext, m.id);
    }
    registry.plugins.push_back(std::move(*plugin));
  }
  return registry;
}

PluginRegistry scan_plugins() {
  const auto folder = plugins_dir();
  if (!folder) return {};
  ScanInputs inputs;
  store::read_plugin_state_table([&](const store::PluginStateTable& table) {
    // Only disabled ids are collected, so a plug-in with no stored state counts as enabled.
    for (const auto& [id, state] : table.states) {
      if (!state.enabled) inputs.disabled.insert(id);
    }
  });
  inputs.tripped = tripped_plugins();
  return scan_plugins_in(*folder, inputs);
}

void rescan_plugins() {
  auto built = std::make_shared<const PluginRegistry>(scan_plugins());
  SharedRegistry& reg = shared();
  // Taken only after the scan has finished. Unlike current_registry(), this replaces a registry
  // that is already there.
  std::unique_lock lock(reg.mutex);
  reg.current = std::move(built);
  reg.revision.fetch_add(1);
}

std::uint64_t registry_revision() { return shared().revision.load(); }

std::optional<std::string> plugin_for_extension(std::string_view ext) {
  // The local pointer keeps the map alive during the lookup, even if a rescan publishes meanwhile;
  // the answer is a copy.
  const auto registry = current_registry();
  const auto it = registry->by_ext.find(std::string(ext));
  if (it == registry->by_ext.end()) return std::nullopt;
  return it->second;
}

bool has_plugin_for_extension(std::string_view ext) { return plugin_for_extension(ext).has_value(); }

std::vector<InstalledPlugin> installed_plugins() { return current_registry()->plugins; }

std::optional<InstalledPlugin> installed_plugin(std::string_view id) {
  const auto registry = current_registry();
  const auto it = std::ranges::find(registry->plugins, id, [](const InstalledPlugin& p) { return p.manifest.id; });
  if (it == registry->plugins.end()) return std::nullopt;
  return *it;
}

// Does no scan when a registry exists already. A lookup that comes before the warm-up ends does
// not wait for it but scans by itself.
void warm_plugin_registry() {
  (void)base::spawn_detached("plugin-registry-warm", [] { (void)current_registry(); });
}

}  // namespace quorin::plugins
