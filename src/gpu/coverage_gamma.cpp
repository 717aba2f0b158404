#include "gpu/coverage_gamma.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorin::gpu {

std::uint8_t coverage_gamma(std::uint8_t value, float gamma) {
  if (value == 0 || value == 255) return value;
  const double v = std::round(255.0 * std::pow(value / 255.0, static_cast<double>(gamma)));
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

void apply_coverage_gamma(std::span<std::uint8_t> mask, float gamma) {
  std::array<std::uint8_t, 256> table;
  for (int v = 0; v < 256; ++v) table[v] = coverage_gamma(static_cast<std::uint8_t>(v), gamma);
  for (std::uint8_t& v : mask) v = table[v];
}

}  // namespace quorin::gpu
