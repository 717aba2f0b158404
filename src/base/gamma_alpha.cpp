#include "base/gamma_alpha.h"

#include <algorithm>
#include <cmath>

namespace quorin::base {

std::uint8_t gamma_alpha(std::uint8_t alpha, float exponent) {
  if (alpha == 0 || alpha == 255 || exponent == 1.0F) return alpha;
  const double v = std::round(255.0 * std::pow(alpha / 255.0, static_cast<double>(exponent)));
  // A NaN exponent gives NaN, which no clamp turns into a byte.
  if (std::isnan(v)) return alpha;
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace quorin::base
