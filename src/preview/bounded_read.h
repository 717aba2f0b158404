#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin::preview {

// Files are outside input: each kind reads no more than it can use.
inline constexpr std::uint64_t kSvgByteCap = 0x2000000;      // 32 MiB
inline constexpr std::uint64_t kImageByteCap = 0x20000000;   // 512 MiB
inline constexpr std::uint64_t kPdfByteCap = 0x10000000;     // 256 MiB

// The whole of a regular file of at most `cap` bytes; none for a missing
// file, a folder, a larger file or a failed read.
std::optional<std::vector<std::uint8_t>> read_file_capped(const std::string& path, std::uint64_t cap);

}  // namespace quorin::preview
