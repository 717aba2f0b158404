/*
 * Parses the text of a plug-in manifest line by line into a PluginManifest and answers lookups on
 * it. Each key is routed by the section header last seen, and unknown sections and keys are
 * skipped. A malformed protocol or a refused path rejects the manifest at once, while the required
 * fields are checked after the last line, so their order in the text does not matter.
 */
#include "plugins/plugin_manifest.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"
#include "fs/archives/sanitize_entry_path.h"
#include "store/plugins/plugin_states.h"

namespace quorin::plugins {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using base::trim;

std::string lower_ascii(std::string_view s) { return base::ascii_lower(s); }

// Strips one pair of matching quotes. The size test keeps a lone quote from counting as both ends,
// and a mixed pair such as "a' stays as it is.
std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Splits at ";" and drops empty items. With strip_dots, " .MP4; ;mkv" gives "mp4" and "mkv";
// without it a leading dot stays.
std::vector<std::string> split_list(std::string_view value, bool strip_dots) {
  std::vector<std::string> items;
  while (true) {
    const auto cut = value.find(';');
    std::string_view item = trim(value.substr(0, cut));
    if (strip_dots) {
      while (item.starts_with('.')) item.remove_prefix(1);
    }
    if (!item.empty()) items.push_back(lower_ascii(item));
    if (cut == std::string_view::npos) break;
    value.remove_prefix(cut + 1);
  }
  return items;
}

// A path inside the plug-in's folder with "/" separators; none when it is
// refused.
std::optional<std::string> relative_path(std::string_view value) {
  std::string text(value);
  std::ranges::replace(text, '\\', '/');
  if (text.starts_with('/')) return std::nullopt;  // never absolute, even though the sanitiser would strip it
  const auto clean = fs::sanitize_entry_path(text);
  if (!clean || clean->empty()) return std::nullopt;
  std::string out = clean->generic_string();
  std::ranges::replace(out, '\\', '/');
  return out;
}

std::optional<std::uint32_t> parse_u32(std::string_view value) {
  std::uint32_t n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  // The whole value must be digits: "1x" fails because parsing stops at the x, and 4294967296
  // fails as out of range.
  if (ec != std::errc{} || end != value.data() + value.size() || value.empty()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<PluginManifest> parse_manifest(std::string_view text) {
  PluginManifest manifest;
  std::string section;
  bool has_protocol = false;
  bool has_id = false, has_name = false, has_version = false;
  while (!text.empty()) {
    const auto eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // The last line may lack a newline; then the rest of the text is consumed, which ends the
    // loop.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    while (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    line = trim(line);
    // Comments are recognised only at the start of a line; a "#" after a value remains part of
    // that value.
    if (line.empty() || line.starts_with('#') || line.starts_with(';')) continue;
    if (line.starts_with('[') && line.ends_with(']') && line.size() >= 2) {
      // The section starts out empty, so keys before the first header match no branch below.
      section = lower_ascii(trim(line.substr(1, line.size() - 2)));
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string key = lower_ascii(trim(line.substr(0, eq)));
    // Only the first "=" separates, so a value may contain more of them. Quotes come off after
    // trimming, which preserves spaces inside them.
    const std::string_view value = unquote(trim(line.substr(eq + 1)));
    if (section == "plugin") {
      // A repeated key in this section overwrites the earlier value.
      if (key == "id") manifest.id = value, has_id = true;
      else if (key == "name") manifest.name = value, has_name = true;
      else if (key == "version") manifest.version = value, has_version = true;
      else if (key == "min-host") manifest.min_host = std::string(value);
      else if (key == "protocol") {
        const auto protocol = parse_u32(value);
        // Only the number's form is checked here; it is not compared with kProtocolVersion.
        if (!protocol) return std::nullopt;
        manifest.protocol = *protocol;
        has_protocol = true;
      }
    } else if (section == "capabilities") {
      if (key == "tiers") manifest.tiers = split_list(value, false);
      else if (key == "exts") manifest.exts = split_list(value, true);
    } else if (section == "binaries") {
      auto path = relative_path(value);
      // A refused path rejects the whole manifest, even when it belongs to another platform.
      if (!path) return std::nullopt;
      manifest.binaries.emplace_back(key, std::move(*path));
    } else if (section == "legal" && key == "notices") {
      auto path = relative_path(value);
      if (!path) return std::nullopt;
      manifest.notices = std::move(*path);
    }
  }
  if (!has_id || !store::is_valid_plugin_id(manifest.id)) return std::nullopt;
  if (!has_name || manifest.name.empty() || !has_version || manifest.version.empty() || !has_protocol) {
    return std::nullopt;
  }
  return manifest;
}

std::optional<std::string> platform_binary(const PluginManifest& manifest) {
  // The first entry wins when a platform is listed twice. Keys were lowered while parsing, so
  // kPlatformKey has to be lower-case to match.
  const auto it = std::ranges::find(manifest.binaries, kPlatformKey, &std::pair<std::string, std::string>::first);
  if (it == manifest.binaries.end()) return std::nullopt;
  return it->second;
}

bool has_tier(const std::vector<std::string>& tiers, std::string_view tier) {
  // The comparison is exact, and parsed tiers are lower-case, so "Video" would not find "video".
  return std::ranges::find(tiers, tier) != tiers.end();
}

}  // namespace quorin::plugins
