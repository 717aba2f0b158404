/*
 * Turns the catalogue's JSON text into entries for this platform and compares an entry's minimum
 * version with the running program. parse_catalog checks the outer shape, then read_entry handles
 * one element at a time, so a bad element costs only itself. The member helpers return null for a
 * missing key or a wrong type, which lets malformed input fall through without exceptions. Their
 * pointers refer into the parsed document and are valid only while it lives; entries hold copies.
 */
#include "plugins/catalogue_parse.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "base/app_version.h"
#include "base/display_text.h"
#include "base/text.h"
#include "base/version_compare.h"
#include "store/plugins/plugin_states.h"

namespace quorin::plugins {

namespace {

using nlohmann::json;

const json* member(const json& object, std::string_view key) {
  // Accepts any JSON value, so callers can look inside a member without first checking that it is
  // an object.
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

const std::string* string_member(const json& object, std::string_view key) {
  const json* value = member(object, key);
  return value != nullptr && value->is_string() ? value->get_ptr<const std::string*>() : nullptr;
}

bool is_hex_digest(std::string_view text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

// A byte count from a JSON number: negative and not-a-number give 0, values
// past the 64-bit range saturate.
std::uint64_t size_value(const json* value) {
  if (value == nullptr || !value->is_number()) return 0;
  // Must come before the signed test, which is also true for unsigned numbers: a value above the
  // signed range would turn negative there and end up as 0.
  if (value->is_number_unsigned()) return value->get<std::uint64_t>();
  if (value->is_number_integer()) return static_cast<std::uint64_t>(std::max<std::int64_t>(value->get<std::int64_t>(), 0));
  const double d = value->get<double>();
  // Written this way round so that not-a-number is caught as well.
  if (!(d > 0)) return 0;
  // The constant rounds to 2^64 as a double. Converting that or anything larger to 64 bits would
  // be undefined.
  if (d >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(d);
}

// Splits at semicolons, trimming and lowercasing each item and dropping empty ones: "MP4; ;mkv;"
// gives "mp4" and "mkv".
std::vector<std::string> split_exts(std::string_view text) {
  std::vector<std::string> exts;
  while (true) {
    const std::size_t semi = text.find(';');
    const std::string_view item = base::trim(text.substr(0, semi));
    if (!item.empty()) exts.push_back(base::ascii_lower(item));
    if (semi == std::string_view::npos) break;
    text.remove_prefix(semi + 1);
  }
  return exts;
}

std::string pick_desc(const json& element, std::string_view language) {
  const json* desc = member(element, "desc");
  if (desc == nullptr) return {};
  const std::string* text = string_member(*desc, language);
  // Also reached when the language's member is there but is not a string.
  if (text == nullptr) text = string_member(*desc, "en");
  return text != nullptr ? base::cleaned_display_text(*text, kMaxCatalogDescChars) : std::string();
}

// An entry needs id, name and version strings, a valid id, and an asset for this platform with an
// https address and a 64-digit digest. The remaining members are optional, and a wrong type counts
// as absent.
std::optional<CatalogEntry> read_entry(const json& element, std::string_view language) {
  const std::string* id = string_member(element, "id");
  const std::string* name = string_member(element, "name");
  const std::string* version = string_member(element, "version");
  if (id == nullptr || name == nullptr || version == nullptr || !store::is_valid_plugin_id(*id)) return std::nullopt;
  const json* assets = member(element, "assets");
  const json* asset = assets != nullptr ? member(*assets, kPlatformKey) : nullptr;
  if (asset == nullptr) return std::nullopt;
  const std::string* url = string_member(*asset, "url");
  const std::string* sha256 = string_member(*asset, "sha256");
  if (url == nullptr || !url->starts_with("https://") || sha256 == nullptr || !is_hex_digest(*sha256)) {
    return std::nullopt;
  }
  CatalogEntry entry;
  entry.id = *id;
  entry.name = base::cleaned_display_text(*name, kMaxCatalogNameChars);
  entry.version = *version;
  if (const std::string* exts = string_member(element, "exts")) entry.exts = split_exts(*exts);
  entry.desc = pick_desc(element, language);
  entry.url = *url;
  entry.sha256 = *sha256;
  // A blank minimum counts as none. Otherwise the text is stored untrimmed, and host_is_new_enough
  // trims it when comparing.
  if (const std::string* min_host = string_member(element, "min_host"); min_host && !base::trim(*min_host).empty()) {
    entry.min_host = *min_host;
  }
  entry.size = size_value(member(*asset, "size"));
  return entry;
}

}  // namespace

std::expected<std::vector<CatalogEntry>, CatalogStatus> parse_catalog(std::string_view text, std::string_view language) {
  // With exceptions turned off, a syntax error yields a discarded value, tested next.
  const json document = json::parse(text.begin(), text.end(), nullptr, false);
  if (document.is_discarded()) return std::unexpected(CatalogStatus::Malformed);
  const json* schema = member(document, "schema");
  // Compared as a double, so both 1 and 1.0 pass while the string "1" does not.
  if (schema == nullptr || !schema->is_number() || schema->get<double>() != 1.0) {
    return std::unexpected(CatalogStatus::Malformed);
  }
  const json* list = member(document, "plugins");
  if (list == nullptr || !list->is_array()) return std::unexpected(CatalogStatus::Malformed);
  std::vector<CatalogEntry> entries;
  for (const json& element : *list) {
    if (auto entry = read_entry(element, language)) entries.push_back(std::move(*entry));
  }
  // May be empty, when no element suits this platform; that is still a success.
  return entries;
}

bool host_is_new_enough(const CatalogEntry& entry) {
  if (!entry.min_host) return true;
  const std::string_view wanted = base::trim(*entry.min_host);
  // Fails only when the wanted version is newer than the running one.
  return wanted.empty() || !base::version_is_newer(wanted, base::kAppVersion);
}

}  // namespace quorin::plugins
