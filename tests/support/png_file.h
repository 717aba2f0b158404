#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quorin::testing {

// Writes tightly packed RGBA pixels as a PNG file, for looking at what a
// test drew; false when the file could not be written.
bool write_rgba_png(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, std::uint32_t width,
                    std::uint32_t height);

}  // namespace quorin::testing
