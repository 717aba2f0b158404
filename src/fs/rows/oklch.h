#pragma once

#include <array>
#include <cstdint>

namespace quorin::fs {

// A colour in the OKLCH space: perceptual lightness, chroma and hue in
// degrees (0 <= h < 360). Age colours are interpolated here so that the
// steps between ramp stops look even.
struct Oklch {
  float l = 0;
  float c = 0;
  float h = 0;
};

// The sRGB transfer function from linear light, clamped on both sides.
float linear_to_srgb(float c);

Oklch srgb_to_oklch(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// Red, green and blue encoded in sRGB (0..1, out-of-gamut channels clamped),
// then the alpha unchanged.
std::array<float, 4> oklch_to_color(float l, float c, float h, float alpha);

}  // namespace quorin::fs
