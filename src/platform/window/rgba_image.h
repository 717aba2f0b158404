#pragma once

#include <cstdint>
#include <vector>

namespace quorin::platform {

// A picture as straight-alpha RGBA bytes, rows top to bottom, no padding.
struct RgbaImage {
  std::vector<std::uint8_t> pixels;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const RgbaImage&) const = default;
};

}  // namespace quorin::platform
