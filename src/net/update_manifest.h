#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/update_record.h"

namespace quorin::net {

// The entry of the manifest's "platforms" this build takes.
inline constexpr std::string_view kUpdatePlatform = "linux-x86_64";

// Where the manifest lies under the update endpoint.
std::string update_manifest_url(std::string_view endpoint);

// What a manifest offers: the first "platforms" object whose "asset" holds
// this system's key gives the download address, its own "version" (else the
// top-level one) and its "sha256"; an entry without "url", or no entry at
// all, gives the top-level version with the product website as address and
// no checksum. None for bad JSON or a manifest without a text "version".
std::optional<UpdateRecord> read_update_manifest(std::string_view body, std::string_view product_website);

}  // namespace quorin::net
