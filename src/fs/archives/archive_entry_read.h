#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::fs {

// The most bytes of one entry read into memory (archives inside archives,
// previews).
inline constexpr std::uint64_t kMaxEntryRead = 33554432;  // 32 MiB

// The bytes of the listed file entry with exactly this name; none when it
// is not listed, is a folder, is encrypted without a remembered password,
// is larger than kMaxEntryRead or cannot be read.
std::optional<std::string> read_archive_entry(std::string_view archive_path, std::string_view entry_name);

}  // namespace quorin::fs
