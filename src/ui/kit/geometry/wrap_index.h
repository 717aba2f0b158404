#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "preview/text/text_preview.h"
#include "preview/text/text_view_rows.h"
#include "text/text_layout.h"

namespace quorin::ui {

// The wrapped-row index is the text preview's own (per line its width in
// columns and its rows, per block of 512 lines their sum).
using preview::kWrapBlockLines;
using preview::wrap_columns_of;
using preview::WrapIndex;
using preview::WrapRowLookup;

// The wrap state of a text view: its text lines, whether it wraps and at
// which width, what it laid out for the screen and where it is scrolled.
struct WrappedTextState {
  std::vector<std::string> lines;
  bool wrap = false;
  float width = 0;
  std::vector<text::TextLayout> visible_lines;
  std::uint64_t first_row = 0;
  float row_offset = 0;
  std::optional<WrapIndex> index;
};

// Keeps the view's rows in step with `wrap` and its width in pixels: starts
// or stops wrapping, or counts the rows again when the width moved by
// 0.5 px or more. True when the rows changed (the view then starts over at
// its first row).
bool update_wrap_index(WrappedTextState& view, bool wrap, float width, float char_width);

}  // namespace quorin::ui
