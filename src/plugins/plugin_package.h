#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quorin::plugins {

// Limits of one package's content.
inline constexpr std::uint64_t kMaxPackageBytes = 1073741824;  // 1 GiB unpacked
inline constexpr std::uint64_t kMaxPackageEntries = 10000;

// What an install needs of a package's plugin.toml.
struct PackageManifest {
  std::string id;
  std::string version;
  std::vector<std::string> binaries;  // relative paths of every `binaries` entry
};

// The services of the plug-in host an install uses. The host module gives
// them; tests give their own.
struct PluginFolderServices {
  std::filesystem::path plugins_dir;
  // plugin.toml text -> its manifest, none when it is not a valid manifest.
  std::function<std::optional<PackageManifest>(std::string_view)> read_manifest;
  // Ends the plug-in's process so nothing runs from its folder.
  std::function<void(std::string_view id)> stop_plugin_host;
  // Scans the plug-in folder again and publishes the registry.
  std::function<void()> rescan_plugins;
  // Records (or clears, with none) the version whose install failed;
  // answers whether the stored state changed.
  std::function<bool(std::string_view id, std::optional<std::string> version)> set_failed_version;
  // Renames a folder; empty: std::filesystem::rename. Tests make it fail.
  std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)> move_folder;
};

enum class PackageError : std::uint8_t {
  NotAPluginPackage = 0,  // no plugin.toml at the archive root
  BadManifest = 1,        // not UTF-8, not a manifest, or the extracted one differs
  ExtractionFailed = 2,   // also an unusable plug-in folder or a failed final move
  ReplacingFailed = 3,    // the old version could not be moved away
};

// The manifest at the package's archive root: NotAPluginPackage when
// there is none, BadManifest when it is not UTF-8 or not a valid manifest.
std::expected<PackageManifest, PackageError> read_root_manifest(const std::filesystem::path& zip,
                                                                const PluginFolderServices& services);

// Installs the zip package at `zip` into the plug-in folder through a
// staging folder; the installed version is replaced only by a complete
// one. Answers the plug-in id.
std::expected<std::string, PackageError> install_plugin_package(const std::filesystem::path& zip,
                                                                const PluginFolderServices& services);

// The folder names an install uses beside the plug-in's own folder.
std::string staging_folder_name(std::string_view id);
std::string set_aside_folder_name(std::string_view id);

}  // namespace quorin::plugins
