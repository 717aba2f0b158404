#pragma once

#include <optional>
#include <string>

namespace quorin::net {

// What a newer version's manifest offers: its version, the download address
// and the expected SHA-256 of the download.
struct UpdateRecord {
  std::string version;
  std::string url;
  std::optional<std::string> sha256;
  bool operator==(const UpdateRecord&) const = default;
};

}  // namespace quorin::net
