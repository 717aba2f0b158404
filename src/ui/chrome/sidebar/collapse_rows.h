#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quorin::ui {

// What folding needs of one sidebar row: whether it heads a section, and
// for a folder-tree row its depth below its place row (0 for every other
// row).
struct CollapsibleRow {
  bool section_header = false;
  std::uint8_t depth = 0;
};

// The rows from `first` up to (not including) `end`.
struct CollapsedRowRange {
  std::size_t first = 0;
  std::size_t end = 0;
  bool operator==(const CollapsedRowRange&) const = default;
};

// The rows that belong to the section header or folder-tree node at
// `index`: every following row up to the next section header, or for a
// tree node every following row that lies deeper than it. Empty past the
// end.
CollapsedRowRange collapse_rows_range(std::span<const CollapsibleRow> rows, std::size_t index);

}  // namespace quorin::ui
