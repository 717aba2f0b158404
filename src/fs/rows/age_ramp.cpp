/*
 * Maps an item's age to a position from 0 to 1, and such a position to a colour blended in OKLCH
 * between two neighbouring stops. The blending relies on the stop positions falling strictly from
 * first to last.
 */
#include "fs/rows/age_ramp.h"

#include <algorithm>
#include <cmath>

namespace quorin::fs {

const std::array<Oklch, 7>& age_ramp_oklch() {
  static const std::array<Oklch, 7> table = [] {
    std::array<Oklch, 7> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
      const AgeRampStop& s = age_ramp_stops[i];
      out[i] = srgb_to_oklch(s.r, s.g, s.b);
    }
    return out;
  }();
  return table;
}

Oklch age_ramp_color(float t) {
  t = std::isnan(t) ? 0.0F : std::clamp(t, 0.0F, 1.0F);
  // The first stop whose successor lies at or below t opens the segment: t = 0.5 gives i = 2,
  // between 0.648 and 0.483. Below 0.06 no stop qualifies, so the last segment set here stays and
  // f is clamped to 1.
  std::size_t i = age_ramp_stops.size() - 2;
  for (std::size_t k = 0; k + 1 < age_ramp_stops.size(); ++k) {
    if (age_ramp_stops[k + 1].position <= t) {
      i = k;
      break;
    }
  }
  const float hi = age_ramp_stops[i].position, lo = age_ramp_stops[i + 1].position;
  const float f = std::clamp((hi - t) / (hi - lo), 0.0F, 1.0F);
  const Oklch& a = age_ramp_oklch()[i];
  const Oklch& b = age_ramp_oklch()[i + 1];
  // Going from hue 350 to 10, the difference of -340 becomes 20, so the blend passes through 0
  // instead of running back round the circle.
  float dh = b.h - a.h;
  if (dh > 180.0F) dh -= 360.0F;
  if (dh < -180.0F) dh += 360.0F;
  float h = std::fmod(a.h + dh * f, 360.0F);
  if (h < 0.0F) h += 360.0F;
  return Oklch{a.l + (b.l - a.l) * f, a.c + (b.c - a.c) * f, h};
}

float age_position(std::int64_t age_seconds, bool stepped) {
  age_seconds = std::max<std::int64_t>(age_seconds, 0);
  if (stepped) {
    // One value more than there are boundaries: 30 hours is below 168 and gives 0.62, while 8760
    // hours or more takes the last value.
    constexpr std::array<float, 6> values{1.0F, 0.82F, 0.62F, 0.44F, 0.24F, 0.06F};
    const std::int64_t hours = age_seconds / 3600;
    for (std::size_t i = 0; i < age_step_hours.size(); ++i) {
      if (hours < age_step_hours[i]) return values[i];
    }
    return values.back();
  }
  // Adding 1 makes the logarithm 0 at age 0, so a brand-new item sits at position 1.
  const double x = std::log(static_cast<double>(age_seconds) / 3600.0 / 6.0 + 1.0) / 8.385032287813898;
  return static_cast<float>(1.0 - std::clamp(x, 0.0, 1.0));
}

}  // namespace quorin::fs
