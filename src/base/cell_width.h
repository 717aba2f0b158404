#pragma once

namespace quorin::base {

// How many terminal cells a character takes: 0 for NUL, combining marks
// and variation selectors, 2 for wide East Asian and emoji ranges, else 1.
int cell_width(char32_t c);

}  // namespace quorin::base
