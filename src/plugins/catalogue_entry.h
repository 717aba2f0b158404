#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/platform_key.h"

namespace quorin::plugins {


// One plug-in the catalogue offers for this machine.
struct CatalogEntry {
  std::string id;
  std::string name;  // cleaned for display
  std::string version;
  std::vector<std::string> exts;  // lower case
  std::string desc;               // in the UI language, cleaned for display; may be empty
  std::string url;                // https
  std::string sha256;             // 64 hexadecimal digits
  std::optional<std::string> min_host;
  std::uint64_t size = 0;  // bytes; 0 when not given
  bool operator==(const CatalogEntry&) const = default;
};

// The catalogue's status byte as the plug-ins page shows it.
enum class CatalogStatus : std::uint8_t {
  NotFetched = 0,
  Loading = 1,
  Loaded = 2,
  Unreachable = 3,
  SignatureRejected = 4,
  Malformed = 5,
};

// Whether this program is at least the entry's minimum host version (true
// when the entry names none).
bool host_is_new_enough(const CatalogEntry& entry);

}  // namespace quorin::plugins
