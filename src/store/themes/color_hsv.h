#pragma once

#include "base/color.h"

namespace quorin::store {

// Hue in degrees (0..360), saturation and value in 0..1.
struct Hsv {
  float hue = 0;
  float saturation = 0;
  float value = 0;
};

// Any hue is taken modulo 360; saturation and value are clamped. Opaque.
base::Color hsv_to_rgb(float hue, float saturation, float value);
// Alpha is ignored.
Hsv rgb_to_hsv(base::Color color);

}  // namespace quorin::store
