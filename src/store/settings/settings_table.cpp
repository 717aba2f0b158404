/*
 * Two setting rules: positive_width refuses a bad value, so the old one stays, while
 * openwith_count replaces it with 5.
 */
#include "store/settings/settings_table.h"

#include <cmath>

namespace quorin::store {

std::optional<float> positive_width(float v) {
  if (v == 0.0f || (std::isfinite(v) && v > 0.0f)) {
    return v;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> openwith_count(std::uint8_t v) {
  if (v == 0 || v == 3 || v == 5 || v == 8) {
    return v;
  }
  return std::uint8_t{5};
}

}  // namespace quorin::store
