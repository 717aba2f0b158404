#pragma once

#include <cstdint>
#include <string>

namespace quorin::ui {

// The name of a spreadsheet cell from its 0-based row and column: the
// column in letters (0 → A, 25 → Z, 26 → AA) and the 1-based row number.
std::string cell_reference(std::uint64_t row, std::uint64_t column);

}  // namespace quorin::ui
