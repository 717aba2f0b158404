#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "preview/text/text_preview.h"

namespace quorin::preview {

// Lines per block of the wrap index.
inline constexpr std::size_t kWrapBlockLines = 512;

// A line's width in columns: 1 per character below U+0080, 2 per other.
std::uint64_t text_columns(std::string_view line);
// The same, capped at 65,535 as the wrap index keeps it.
std::uint16_t wrap_columns_of(std::string_view line);

// Adds one line at the end of the index.
void wrap_index_push_line(WrapIndex& index, std::string_view line);

// An index of every line for rows of `columns` columns (at least 1).
WrapIndex build_wrap_index(const std::vector<std::string>& lines, float columns);

// The same lines for a new row width: every line's rows recomputed from its
// stored width, the blocks rebuilt, the cached lookup dropped.
void rewrap_index(WrapIndex& index, float columns);

// A line's rows as laid out (1 to 65,535; more are held at 65,535): the
// line's block and the total change by the difference, and the cached
// lookup is dropped when they changed.
void set_wrap_rows(WrapIndex& index, std::size_t line, std::uint64_t rows);

// The preview stopped at its load limit while the file goes on; the view
// then shows one extra row saying so.
bool is_text_view_large(const TextPreview& entry);

// Visual rows of the preview, including that extra row.
std::uint64_t text_view_row_count(const TextPreview& entry);

// Visual rows above line `line`.
std::uint64_t text_view_rows_before(const TextPreview& entry, std::uint64_t line);

// The line shown at visual row `row` and the row within that line.
std::pair<std::uint64_t, std::uint64_t> text_view_line_at_row(const TextPreview& entry, std::uint64_t row);

// The view's prepared layout of line `line`, when it is inside the window
// the view keeps.
const text::TextLayout* text_view_line(const TextPreview& entry, std::uint64_t line);

}  // namespace quorin::preview
