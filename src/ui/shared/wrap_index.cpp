/*
 * Counts how many screen rows each text line takes when wrapped, with sums per block of lines and
 * in total. Line widths in columns are measured once and kept, so a new view width only redoes the
 * division.
 */
#include "ui/shared/wrap_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/utf8_iter.h"

namespace quorin::ui {

namespace {

constexpr std::uint32_t kMaxU16 = std::numeric_limits<std::uint16_t>::max();

// An empty line still takes one row; 81 columns at 80 per row take two.
std::uint16_t rows_of(std::uint16_t width, float columns) {
  const double rows = std::ceil(static_cast<double>(width) / static_cast<double>(columns));
  return static_cast<std::uint16_t>(std::clamp(rows, 1.0, static_cast<double>(kMaxU16)));
}

void add_rows(WrapIndex& index, std::size_t line, std::uint16_t rows) {
  const std::size_t block = line / kWrapBlockLines;
  if (index.block_rows.size() <= block) index.block_rows.resize(block + 1, 0);
  index.block_rows[block] += rows;
  index.total_rows += rows;
}

void start_over(WrappedTextState& view, bool wrap, float width) {
  view.wrap = wrap;
  view.width = width;
  view.visible_lines.clear();
  view.first_row = 0;
  view.row_offset = 0;
}

}  // namespace

std::uint16_t wrap_columns_of(const std::string& line) {
  std::uint32_t columns = 0;
  for (std::size_t pos = 0; pos < line.size();) {
    columns += base::next_code_point(line, pos) < 0x80 ? 1 : 2;
    // Stops at the 16-bit limit, so longer lines all count as 65535 columns.
    if (columns >= kMaxU16) return static_cast<std::uint16_t>(kMaxU16);
  }
  return static_cast<std::uint16_t>(columns);
}

// Returns true when the wrap state or the row counts changed. Either way the scroll position is
// reset by start_over.
bool update_wrap_index(WrappedTextState& view, bool wrap, float width, float char_width) {
  if (view.wrap) {
    if (!wrap) {
      start_over(view, false, width);
      view.index.reset();
      return true;
    }
    // Width changes under half a unit are ignored and view.width stays as it was, so small steps
    // add up until they pass the limit.
    if (std::abs(width - view.width) < 0.5F) return false;
  } else if (!wrap) {
    return false;
  }
  start_over(view, wrap, width);
  // At least one column remains, which keeps rows_of from dividing by zero.
  const float columns = std::max(width / std::max(char_width, 1.0F), 1.0F);
  if (!view.index) {
    WrapIndex& index = view.index.emplace();
    index.columns = columns;
    index.line_columns.reserve(view.lines.size());
    index.line_rows.reserve(view.lines.size());
    for (std::size_t k = 0; k < view.lines.size(); ++k) {
      const std::uint16_t w = wrap_columns_of(view.lines[k]);
      const std::uint16_t rows = rows_of(w, columns);
      index.line_columns.push_back(w);
      index.line_rows.push_back(rows);
      add_rows(index, k, rows);
    }
    return true;
  }
  WrapIndex& index = *view.index;
  index.columns = columns;
  index.lookup.reset();
  // Rounded up so that a last, partly filled block has its own sum; sums restart at zero because
  // add_rows only adds.
  index.block_rows.assign((index.line_columns.size() + kWrapBlockLines - 1) / kWrapBlockLines, 0);
  index.total_rows = 0;
  for (std::size_t k = 0; k < index.line_columns.size(); ++k) {
    index.line_rows[k] = rows_of(index.line_columns[k], columns);
    add_rows(index, k, index.line_rows[k]);
  }
  return true;
}

}  // namespace quorin::ui
