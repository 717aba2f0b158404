#pragma once

#include <cstdint>

namespace quorin::base {

// A packed colour 0xAABBGGRR: red in the lowest byte, alpha in the highest.
// Read as four bytes in memory order it is red, green, blue, alpha.
struct Color {
  std::uint32_t rgba = 0;

  static constexpr Color from_bytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Color{static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                 (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(a) << 24)};
  }
  constexpr std::uint8_t r() const { return static_cast<std::uint8_t>(rgba); }
  constexpr std::uint8_t g() const { return static_cast<std::uint8_t>(rgba >> 8); }
  constexpr std::uint8_t b() const { return static_cast<std::uint8_t>(rgba >> 16); }
  constexpr std::uint8_t a() const { return static_cast<std::uint8_t>(rgba >> 24); }
  constexpr Color with_alpha(std::uint8_t alpha) const {
    return Color{(rgba & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24)};
  }

  bool operator==(const Color&) const = default;
};

}  // namespace quorin::base
