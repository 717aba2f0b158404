/*
 * Joins column letters and row number; row comes first in the arguments: (1, 26) gives AA2.
 */
#include "ui/views/preview/cell_reference.h"

#include "preview/sheets/sheet_cell_text.h"

namespace quorin::ui {

std::string cell_reference(std::uint64_t row, std::uint64_t column) {
  return preview::column_name(column) + std::to_string(row + 1);
}

}  // namespace quorin::ui
