#pragma once

#include <cstddef>
#include <string_view>

namespace quorin::base {

// The length of the well-formed UTF-8 sequence that starts at `at` (1 to 4),
// or 0 when the bytes there are ill-formed. `at` must be inside `bytes`.
std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at);

}  // namespace quorin::base
