#pragma once

#include <cstdint>
#include <string_view>

namespace quorin::fs {

// The 64-bit key under which per-file caches (preview textures, text
// previews, passwords) hold a file: SipHash-1-3 with zero keys over the
// path's non-empty components (a "." component skipped), then a running
// value of their lengths. A doubled separator, a "." component or a leading
// or trailing separator change nothing.
std::uint64_t path_hash(std::string_view path);

// SipHash-1-3 with zero keys over a byte string.
std::uint64_t siphash13(std::string_view bytes);

}  // namespace quorin::fs
