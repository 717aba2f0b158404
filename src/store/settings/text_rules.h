#pragma once

#include <string_view>

namespace quorin::store {

// Trims Unicode white space (the White_Space property) from both ends.
std::string_view trim_white_space(std::string_view text);

// A character below 32, DEL, or a C1 control (U+0080..U+009F): such text is
// refused where it would end up in a one-line record.
bool has_control_character(std::string_view text);

}  // namespace quorin::store
