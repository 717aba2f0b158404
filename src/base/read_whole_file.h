#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quorin::base {

// The bytes of a file, read to its end. None when it cannot be opened or a
// read fails, which includes a folder (reading one fails on Linux even
// though opening it succeeds).
std::optional<std::string> read_whole_file(const std::filesystem::path& file);

}  // namespace quorin::base
