#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "preview/requests/regular_file.h"

namespace quorin::preview {

// Files are outside input: each kind reads no more than it can use.
inline constexpr std::uint64_t kSvgByteCap = 0x2000000;      // 32 MiB
inline constexpr std::uint64_t kImageByteCap = 0x20000000;   // 512 MiB
inline constexpr std::uint64_t kPdfByteCap = 0x10000000;     // 256 MiB

// The whole of a regular file of at most `cap` bytes; a missing file,
// anything but a regular file (refused before any read), a larger file or a
// failed read gives why.
std::expected<std::vector<std::uint8_t>, ReadFailure> read_file_capped(const std::string& path, std::uint64_t cap);

}  // namespace quorin::preview
