/*
 * Keeps the row counts behind a wrapped text view and converts between lines and visual rows. The
 * index holds rows per line, sums per block of lines and a grand total, and every change here
 * updates all three together. Lookups rely on that: they skip whole blocks first and then walk
 * single lines inside one block. A preview without an index counts one row per line.
 */
#include "preview/text/text_view_rows.h"

#include <algorithm>
#include <cmath>

#include "base/utf8_iter.h"
#include "preview/text/text_chunk_reader.h"

namespace quorin::preview {

namespace {

constexpr std::uint64_t kMaxU16 = 65'535;

// Rounds up, so width 81 at 40 columns takes 3 rows. An empty line has width 0 and still gets 1
// row.
std::uint16_t rows_for(std::uint16_t width, float columns) {
  const double rows = std::ceil(static_cast<double>(width) / std::max(1.0F, columns));
  return static_cast<std::uint16_t>(std::clamp<double>(rows, 1.0, kMaxU16));
}

void add_rows_of_last_line(WrapIndex& index, std::uint16_t rows) {
  index.rows.push_back(rows);
  if ((index.rows.size() - 1) % kWrapBlockLines == 0) index.block_rows.push_back(0);
  index.block_rows.back() += rows;
  index.total_rows += rows;
}

}  // namespace

// Counts code points, not bytes: "aé" is three bytes long and gives 1 + 2 = 3 columns.
std::uint64_t text_columns(std::string_view line) {
  std::uint64_t width = 0;
  std::size_t pos = 0;
  while (pos < line.size()) width += base::next_code_point(line, pos) < 0x80 ? 1 : 2;
  return width;
}

std::uint16_t wrap_columns_of(std::string_view line) {
  return static_cast<std::uint16_t>(std::min(text_columns(line), kMaxU16));
}

void wrap_index_push_line(WrapIndex& index, std::string_view line) {
  const std::uint16_t width = wrap_columns_of(line);
  index.widths.push_back(width);
  add_rows_of_last_line(index, rows_for(width, index.columns));
}

WrapIndex build_wrap_index(const std::vector<std::string>& lines, float columns) {
  WrapIndex index;
  index.columns = std::max(1.0F, columns);
  for (const std::string& line : lines) wrap_index_push_line(index, line);
  return index;
}

void rewrap_index(WrapIndex& index, float columns) {
  index.columns = std::max(1.0F, columns);
  // The cached lookup was made for the old row counts. The widths stay, so the text itself is not
  // needed here.
  index.lookup.reset();
  index.rows.clear();
  index.block_rows.clear();
  index.total_rows = 0;
  for (const std::uint16_t width : index.widths) add_rows_of_last_line(index, rows_for(width, index.columns));
}

void set_wrap_rows(WrapIndex& index, std::size_t line, std::uint64_t rows) {
  if (line >= index.rows.size()) return;
  const auto now = static_cast<std::uint16_t>(std::clamp<std::uint64_t>(rows, 1, kMaxU16));
  const std::uint16_t before = index.rows[line];
  // An unchanged count returns early, which keeps the cached lookup.
  if (now == before) return;
  index.rows[line] = now;
  std::uint32_t& block = index.block_rows[line / kWrapBlockLines];
  block = block - before + now;
  index.total_rows = index.total_rows - before + now;
  index.lookup.reset();
}

bool is_text_view_large(const TextPreview& entry) {
  return entry.more == 1 && (entry.lines.size() >= kMaxPreviewRows || entry.total_bytes >= kMaxPreviewBytes);
}

std::uint64_t text_view_row_count(const TextPreview& entry) {
  const std::uint64_t rows = entry.wrap_index ? entry.wrap_index->total_rows : entry.lines.size();
  return rows + (is_text_view_large(entry) ? 1 : 0);
}

std::uint64_t text_view_rows_before(const TextPreview& entry, std::uint64_t line) {
  if (!entry.wrap_index) return std::min<std::uint64_t>(line, entry.lines.size());
  const WrapIndex& index = *entry.wrap_index;
  const std::uint64_t m = std::min<std::uint64_t>(line, index.rows.size());
  const std::uint64_t blocks = m / kWrapBlockLines;
  std::uint64_t rows = 0;
  for (std::uint64_t b = 0; b < blocks; ++b) rows += index.block_rows[b];
  for (std::uint64_t l = blocks * kWrapBlockLines; l < m; ++l) rows += index.rows[l];
  return rows;
}

std::pair<std::uint64_t, std::uint64_t> text_view_line_at_row(const TextPreview& entry, std::uint64_t row) {
  if (!entry.wrap_index) {
    const std::uint64_t count = entry.lines.size();
    return {count == 0 ? 0 : std::min(row, count - 1), 0};
  }
  const WrapIndex& index = *entry.wrap_index;
  if (index.rows.empty()) return {0, 0};
  // Also catches the extra row of a large preview, which belongs to no line. Each line has at
  // least 1 row, so the subtraction cannot wrap.
  if (row >= index.total_rows) return {index.rows.size() - 1, index.rows.back() - 1U};
  std::uint64_t block = 0;
  while (row >= index.block_rows[block]) row -= index.block_rows[block++];
  std::uint64_t line = block * kWrapBlockLines;
  while (row >= index.rows[line]) row -= index.rows[line++];
  return {line, row};
}

const text::TextLayout* text_view_line(const TextPreview& entry, std::uint64_t line) {
  // The first test keeps the unsigned subtraction from wrapping for lines above the window.
  if (line < entry.window_start || line - entry.window_start >= entry.line_window.size()) return nullptr;
  return entry.line_window[line - entry.window_start].get();
}

}  // namespace quorin::preview
