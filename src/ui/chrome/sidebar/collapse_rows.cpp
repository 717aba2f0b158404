/*
 * Finds a row's foldable block by scanning forward to the first row outside it: depths 0, 1, 2, 1,
 * 0 from index 0 give first 1 and end 4.
 */
#include "ui/chrome/sidebar/collapse_rows.h"

namespace quorin::ui {

CollapsedRowRange collapse_rows_range(std::span<const CollapsibleRow> rows, std::size_t index) {
  if (index >= rows.size()) return CollapsedRowRange{rows.size(), rows.size()};
  const CollapsibleRow& head = rows[index];
  std::size_t end = index + 1;
  while (end < rows.size() && !rows[end].section_header && (head.section_header || rows[end].depth > head.depth)) {
    ++end;
  }
  return CollapsedRowRange{index + 1, end};
}

}  // namespace quorin::ui
