/*
 * Converts colours between 8-bit RGB and hue, saturation and value. Towards RGB, the hue picks one
 * of six 60-degree sectors, the sector decides which channels get the strong and the middle part,
 * and a common offset lifts all three to the wanted value. The way back finds the sector from the
 * largest channel.
 */
#include "store/themes/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace quorin::store {
namespace {

std::uint8_t channel_byte(float unit) {
  const float scaled = std::round(unit * 255.0f);  // half away from zero
  if (!(scaled > 0.0f)) {
    return 0;  // also NaN
  }
  return scaled >= 255.0f ? 255 : static_cast<std::uint8_t>(scaled);
}

float positive_mod(float value, float modulus) {
  // std::fmod keeps the sign of its first operand: -30 modulo 360 gives -30, which becomes 330
  // here.
  float r = std::fmod(value, modulus);
  if (r < 0) {
    r += modulus;
  }
  return r;
}

}  // namespace

base::Color hsv_to_rgb(float hue, float saturation, float value) {
  const float h = (std::isfinite(hue) ? positive_mod(hue, 360.0f) : 0.0f) / 60.0f;
  const float v = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f);
  const float s = std::clamp(std::isnan(saturation) ? 0.0f : saturation, 0.0f, 1.0f);
  const float c = s * v;
  const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  // A tiny negative hue can round up to exactly 360 in positive_mod, making h 6; the min keeps
  // that in the last sector.
  switch (std::min(5, static_cast<int>(h))) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  const float m = v - c;
  return base::Color::from_bytes(channel_byte(r + m), channel_byte(g + m), channel_byte(b + m), 0xFF);
}

Hsv rgb_to_hsv(base::Color color) {
  const float r = color.r() / 255.0f;
  const float g = color.g() / 255.0f;
  const float b = color.b() / 255.0f;
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  const float delta = max - min;
  float hue = 0;
  if (delta > 0) {
    if (max == r) {
      hue = 60.0f * positive_mod((g - b) / delta, 6.0f);
    } else if (max == g) {
      hue = 60.0f * ((b - r) / delta + 2.0f);
    } else {
      hue = 60.0f * ((r - g) / delta + 4.0f);
    }
    hue = positive_mod(hue, 360.0f);
  }
  // Black has no largest channel to divide by, so its saturation is 0.
  const float saturation = max <= 0 ? 0.0f : std::clamp(delta / max, 0.0f, 1.0f);
  return Hsv{hue, saturation, std::clamp(max, 0.0f, 1.0f)};
}

}  // namespace quorin::store
