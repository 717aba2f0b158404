#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net/update_record.h"

namespace quorin::net {

// The entry of the manifest's "platforms" this build takes.
inline constexpr std::string_view kUpdatePlatform = "linux-x86_64";

// A manifest's version is shown in a toast ("New version v{version}
// available") and on the settings page's update row, and is kept in
// config.ini when its install fails: it is cut to this many characters,
// controls dropped, which keeps the toast on one line in every language
// ("0.25.0-beta.12+20240611.abcdef12" is 32 long).
inline constexpr std::size_t kMaxUpdateVersionChars = 32;

// Where the manifest lies under the update endpoint.
std::string update_manifest_url(std::string_view endpoint);

// What a manifest offers: the first "platforms" object whose "asset" holds
// this system's key gives the download address, its own "version" (else the
// top-level one) and its "sha256"; an entry without "url", or no entry at
// all, gives the top-level version with the product website as address and
// no checksum. None for bad JSON or a manifest without a text "version".
// The version is kept bare (without a leading "v", which the texts add) and
// cut to kMaxUpdateVersionChars.
std::optional<UpdateRecord> read_update_manifest(std::string_view body, std::string_view product_website);

}  // namespace quorin::net
