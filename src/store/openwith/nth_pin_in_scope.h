#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "store/openwith/open_with_pins.h"

namespace quorin::store {

// The index in `pins` of the (n + 1)-th pin whose scope is `extension`
// (none: every file type), counting from 0; none when the scope has n pins
// or fewer. Scopes are equal as exact text.
std::optional<std::size_t> nth_pin_in_scope(const std::vector<OpenWithPin>& pins,
                                             const std::optional<std::string>& extension, std::size_t n);

}  // namespace quorin::store
