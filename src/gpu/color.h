#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorin::gpu {

struct RectInstance;

// A packed colour 0xAABBGGRR: red in the lowest byte, alpha in the highest.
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
  constexpr Color with_alpha(std::uint8_t alpha) const { return Color{(rgba & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24)}; }

  // Appends the outline of a rectangle: one rounded band drawn inward when
  // the radius is positive, else four edge strips (top, bottom, left, right).
  void outline_into(std::vector<RectInstance>& rects, float x, float y, float width, float height, float stroke,
                    float radius) const;

  bool operator==(const Color&) const = default;
};

// Rounds half away from zero and clamps to a byte.
std::uint8_t to_byte(float value);

// Fades a colour: the alpha times the factor (clamped to 0..1).
Color scale_alpha(Color color, float factor);
// Darkens or lightens: red, green and blue times the factor, clamped.
Color scale_rgb(Color color, float factor);
std::array<float, 4> unpack_rgba(Color color);
Color pack_rgba(float r, float g, float b, float a);

}  // namespace quorin::gpu
