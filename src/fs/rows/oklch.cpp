/*
 * Converts 8-bit sRGB to OKLCH and back, both ways through linear light and three cube-root
 * responses. The way in undoes the transfer curve, mixes the channels, takes cube roots, and turns
 * the result into polar form. The way out runs the same steps in reverse and ends in
 * linear_to_srgb, which brings each channel into 0..1.
 */
#include "fs/rows/oklch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorin::fs {
namespace {

float srgb_to_linear(std::uint8_t v) {
  const float c = static_cast<float>(v) / 255.0F;
  return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
}

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0F / std::numbers::pi_v<float>;

}  // namespace

float linear_to_srgb(float c) {
  c = std::clamp(c, 0.0F, 1.0F);  // NaN stays NaN through clamp: caught below
  const float s = c <= 0.0031308F ? 12.92F * c : 1.055F * std::pow(c, 1.0F / 2.4F) - 0.055F;
  // Tested on the encoded value, so a NaN input comes out as 0 and not as a NaN channel.
  return std::isnan(s) ? 0.0F : std::clamp(s, 0.0F, 1.0F);
}

Oklch srgb_to_oklch(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8) {
  const float r = srgb_to_linear(r8), g = srgb_to_linear(g8), b = srgb_to_linear(b8);
  const float l = std::cbrt(0.4122214708F * r + 0.5363325363F * g + 0.0514459929F * b);
  const float m = std::cbrt(0.2119034982F * r + 0.6806995451F * g + 0.1073969566F * b);
  const float s = std::cbrt(0.0883024619F * r + 0.2817188376F * g + 0.6299787005F * b);
  const float lab_l = 0.2104542553F * l + 0.7936177850F * m - 0.0040720468F * s;
  const float lab_a = 1.9779984951F * l - 2.4285922050F * m + 0.4505937099F * s;
  const float lab_b = 0.0259040371F * l + 0.7827717662F * m - 0.8086757660F * s;
  float h = std::atan2(lab_b, lab_a) * kDegrees;
  // atan2 gives -180..180, so -90 becomes 270.
  if (h < 0.0F) h += 360.0F;
  return Oklch{lab_l, std::sqrt(lab_a * lab_a + lab_b * lab_b), h};
}

std::array<float, 4> oklch_to_color(float lightness, float chroma, float hue, float alpha) {
  const float a = chroma * std::cos(hue / kDegrees);
  const float b = chroma * std::sin(hue / kDegrees);
  const float l_ = lightness + 0.3963377774F * a + 0.2158037573F * b;
  const float m_ = lightness - 0.1055613458F * a - 0.0638541728F * b;
  const float s_ = lightness - 0.0894841775F * a - 1.2914855480F * b;
  // Cubing undoes the cube roots and keeps the sign, so colours outside sRGB reach linear_to_srgb
  // as channels below 0 or above 1 and are clipped there.
  const float l = l_ * l_ * l_, m = m_ * m_ * m_, s = s_ * s_ * s_;
  const float r = 4.0767416621F * l - 3.3077115913F * m + 0.2309699292F * s;
  const float g = -1.2684380046F * l + 2.6097574011F * m - 0.3413193965F * s;
  const float bl = -0.0041960863F * l - 0.7034186147F * m + 1.7076147010F * s;
  return {linear_to_srgb(r), linear_to_srgb(g), linear_to_srgb(bl), alpha};
}

}  // namespace quorin::fs
