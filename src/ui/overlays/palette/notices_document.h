#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorin::ui {

// The third-party notices page as built into the program, raw-deflated.
std::span<const std::uint8_t> embedded_notices_document();

// Inflates raw deflate data (no header); none when it is damaged.
std::optional<std::vector<std::uint8_t>> inflate_raw(std::span<const std::uint8_t> deflated);

// Writes the page to a new file of its own, readable by the user only, in a
// folder only the user can write to: the session's runtime folder when it
// is set, else the program's data folder. Never under a name another user
// could have planted. Gives the file's path.
std::expected<std::filesystem::path, std::string> write_notices_document(
    std::span<const std::uint8_t> page, const std::optional<std::filesystem::path>& runtime_dir,
    const std::optional<std::filesystem::path>& data_dir);

}  // namespace quorin::ui
