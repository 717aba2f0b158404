#pragma once

#include <array>
#include <cstdint>

#include "fs/rows/oklch.h"

namespace quorin::fs {

// One colour of the Age ramp: where on the age scale (1 newest, 0.06
// oldest) it sits, and its sRGB colour.
struct AgeRampStop {
  float position = 0;
  std::uint8_t r = 0, g = 0, b = 0;
};

inline constexpr std::array<AgeRampStop, 7> age_ramp_stops{{{1.0F, 240, 149, 74},
                                                            {0.812F, 242, 217, 92},
                                                            {0.648F, 168, 216, 88},
                                                            {0.483F, 95, 201, 138},
                                                            {0.342F, 78, 200, 196},
                                                            {0.201F, 130, 180, 230},
                                                            {0.06F, 195, 174, 230}}};

// The stops' colours in OKLCH, converted once on first use (thread-safe).
const std::array<Oklch, 7>& age_ramp_oklch();

// The ramp colour at age position t (clamped to 0..1): lightness and chroma
// linear between the two stops around t, hue along the shorter arc.
Oklch age_ramp_color(float t);

// The age position of an item `age_seconds` old (negative counts as 0):
// stepped by hour buckets when `stepped`, else a logarithmic fall-off.
float age_position(std::int64_t age_seconds, bool stepped);

// The bucket boundaries of the stepped mapping, in hours.
inline constexpr std::array<std::int64_t, 5> age_step_hours{1, 24, 168, 720, 8760};

}  // namespace quorin::fs
