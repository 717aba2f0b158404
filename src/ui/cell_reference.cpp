/*
 * Builds spreadsheet-style names from zero-based indexes, so row 0, column 0 is "A1".
 */
#include "ui/cell_reference.h"

#include <algorithm>

namespace quorin::ui {

std::string cell_reference(std::uint64_t row, std::uint64_t column) {
  std::string letters;
  std::uint64_t n = column + 1;
  while (n > 0) {
    // Letters have no zero digit, hence the decrement: column 27 starts as 28 and yields B, then
    // A, reversed to "AB".
    --n;
    letters.push_back(static_cast<char>('A' + n % 26));
    n /= 26;
  }
  std::reverse(letters.begin(), letters.end());
  return letters + std::to_string(row + 1);
}

}  // namespace quorin::ui
