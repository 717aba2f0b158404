#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/platform_key.h"

namespace quorin::plugins {

// The only protocol this host speaks.
inline constexpr std::uint32_t kProtocolVersion = 1;
inline constexpr std::string_view kManifestName = "plugin.toml";

// A parsed plugin.toml.
struct PluginManifest {
  std::string id{};
  std::string name{};
  std::string version{};
  std::vector<std::string> tiers{};  // lower-case: "video", "audio", …
  std::vector<std::string> exts{};   // lower-case, without a leading "."
  // (platform key, relative path with "/" separators), in file order.
  std::vector<std::pair<std::string, std::string>> binaries{};
  std::optional<std::string> min_host{};  // kept, never checked
  std::optional<std::string> notices{};   // relative path of the legal notices
  std::uint32_t protocol = 0;
  bool operator==(const PluginManifest&) const = default;
};

// A small line format (sections, key = value, optional quotes, no escapes).
// None when a required field is missing or invalid, the protocol is not a
// number, or a path leaves the plug-in's folder; no detail is given.
std::optional<PluginManifest> parse_manifest(std::string_view text);

// The relative path the manifest gives for this platform's executable.
std::optional<std::string> platform_binary(const PluginManifest& manifest);

// Whether any tier equals `tier`.
bool has_tier(const std::vector<std::string>& tiers, std::string_view tier);

}  // namespace quorin::plugins
