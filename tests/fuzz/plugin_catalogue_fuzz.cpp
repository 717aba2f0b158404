#include <algorithm>
#include <string_view>

#include "base/utf8.h"
#include "fuzz/fuzz_entry.h"
#include "plugins/catalogue_parse.h"
#include "store/plugins/plugin_states.h"

namespace {

bool is_lower_hex_or_upper(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What every entry the page may show and install holds, whatever came over
// the network: a valid id, an https address, a full digest, display texts
// that are valid UTF-8 without line breaks, and no upper-case extension.
bool entry_holds(const quorin::plugins::CatalogEntry& entry) {
  using namespace quorin;
  if (!store::is_valid_plugin_id(entry.id) || !entry.url.starts_with("https://")) return false;
  if (entry.sha256.size() != 64 || !std::all_of(entry.sha256.begin(), entry.sha256.end(), is_lower_hex_or_upper)) {
    return false;
  }
  for (const std::string_view text : {std::string_view(entry.name), std::string_view(entry.desc)}) {
    if (!base::is_valid_utf8(text) || text.find_first_of("\n\r") != std::string_view::npos) return false;
  }
  return std::none_of(entry.exts.begin(), entry.exts.end(), [](const std::string& ext) {
    return ext.empty() || std::any_of(ext.begin(), ext.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  });
}

}  // namespace

QUORIN_FUZZ_HARNESS(plugin_catalogue) {
  for (const std::string_view language : {"en", "de"}) {
    const auto entries = quorin::plugins::parse_catalog(input, language);
    if (!entries) continue;
    if (!std::all_of(entries->begin(), entries->end(), entry_holds)) return false;
  }
  return true;
}
