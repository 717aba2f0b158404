#pragma once

#include <string>
#include <string_view>

#include "fs/locations/location.h"
#include "store/session/snapshot_codec.h"

namespace quorin::fs {

// How a location is written in the store files: the virtual locations that
// stand for a place of their own as "@" tokens ("@ThisPC", "@Welcome",
// "@Preview", "@Side:" n, "@Trash", "@Tag:" n); a portable device as This PC
// and a place inside an archive as the folder that holds the outermost
// archive file (both may be gone at the next start); every other location as
// its own text.
std::string location_token(std::string_view location);

// The location a token stands for. The empty text and "@Devices" are This
// PC too; "@Side:" or "@Tag:" without a valid number is taken as a path.
Location parse_location_token(std::string_view token);

// The codec the snapshot text of the stores is written and read with.
inline constexpr store::SnapshotCodec kSnapshotCodec{.location_token = &location_token,
                                                     .parse_location_token = &parse_location_token};

}  // namespace quorin::fs
