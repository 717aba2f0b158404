#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::preview {

// Reads one member of an archive whole: the archive file (or, nested, an
// archive location) and the member's "/"-separated inner path; none when it
// cannot be read or holds more than `max_bytes`.
using ArchiveEntryReader = std::function<std::optional<std::vector<std::uint8_t>>(
    const std::string& archive, const std::string& inner, std::uint64_t max_bytes)>;

// The application connects the archive browser's reader at start-up; until
// then (and in tools that connect none) archive members read as nothing.
void set_archive_entry_reader(ArchiveEntryReader reader);

// The bytes of the item an archive location names, at most `max_bytes`.
std::optional<std::vector<std::uint8_t>> read_archive_item(std::string_view location, std::uint64_t max_bytes);

}  // namespace quorin::preview
