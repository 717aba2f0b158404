/*
 * Builds the manifest's address and turns its JSON text into an update record. Every member is
 * read through the json_fields helpers, so a wrong type counts as a missing member; only bad JSON
 * or a missing top-level version yields no record.
 */
#include "net/update_manifest.h"

#include <nlohmann/json.hpp>

#include "base/display_text.h"
#include "base/version_compare.h"
#include "net/json_fields.h"

namespace quorin::net {

namespace {

// The texts put "v" before the version themselves: a manifest that writes
// "v0.25.0" shows as "v0.25.0", not "vv0.25.0".
std::string shown_version(std::string_view version) {
  // The "v" goes before the cut, so it uses up none of the allowed characters.
  return base::cleaned_display_text(base::bare_version(version), kMaxUpdateVersionChars);
}

}  // namespace

// Trailing slashes go first: "base//" and "base" both give "base/quorin/latest.json".
std::string update_manifest_url(std::string_view endpoint) {
  while (endpoint.ends_with('/')) endpoint.remove_suffix(1);
  return std::string(endpoint) + "/quorin/latest.json";
}

std::optional<UpdateRecord> read_update_manifest(std::string_view body, std::string_view product_website) {
  const nlohmann::json manifest = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (manifest.is_discarded()) return std::nullopt;
  const std::optional<std::string> version = json_str_field(manifest, "version");
  if (!version) return std::nullopt;
  const nlohmann::json* platforms = json_field(manifest, "platforms");
  if (platforms != nullptr && platforms->is_array()) {
    for (const nlohmann::json& entry : *platforms) {
      const std::optional<std::string> asset = json_str_field(entry, "asset");
      // A substring test: "app-linux-x86_64.zip" matches.
      if (!asset || asset->find(kUpdatePlatform) == std::string::npos) continue;
      std::optional<std::string> url = json_str_field(entry, "url");
      // Stops the search instead of trying later entries; the website record below is returned.
      if (!url) break;
      return UpdateRecord{.version = shown_version(json_str_field(entry, "version").value_or(*version)),
                              .url = std::move(*url),
                              .sha256 = json_str_field(entry, "sha256")};
    }
  }
  return UpdateRecord{
      .version = shown_version(*version), .url = std::string(product_website), .sha256 = std::nullopt};
}

}  // namespace quorin::net
