#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/color.h"

namespace quorin::gpu {

struct RectInstance;

// The packed colour lives below the stores, which hold the theme palettes.
using base::Color;

// Appends the outline of a rectangle: one rounded band drawn inward when the
// radius is positive, else four edge strips (top, bottom, left, right).
void outline_into(Color color, std::vector<RectInstance>& rects, float x, float y, float width, float height,
                  float stroke, float radius);

// Rounds half away from zero and clamps to a byte.
std::uint8_t to_byte(float value);

// Fades a colour: the alpha times the factor (clamped to 0..1).
Color scale_alpha(Color color, float factor);
// Darkens or lightens: red, green and blue times the factor, clamped.
Color scale_rgb(Color color, float factor);
std::array<float, 4> unpack_rgba(Color color);
Color pack_rgba(float r, float g, float b, float a);

}  // namespace quorin::gpu
