#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"

namespace quorin::store {

// "#rrggbb", or "#rrggbbaa" when the colour is not opaque; lower-case digits.
std::string color_hex(base::Color color);

// "#rgb", "#rrggbb" or "#rrggbbaa" (the "#" optional, blanks around ignored,
// digits of either case); anything else gives none.
std::optional<base::Color> parse_hex_color(std::string_view text);

}  // namespace quorin::store
