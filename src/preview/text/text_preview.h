#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "preview/syntax/span.h"
#include "preview/text/text_encoding.h"

namespace quorin::text {
struct TextLayout;
}

namespace quorin::preview {

// `TextPreviewResult::status`.
inline constexpr std::uint64_t kTextComplete = 0;  // the file ended within this chunk
inline constexpr std::uint64_t kTextMore = 1;      // the chunk stopped at a limit
inline constexpr std::uint64_t kTextFailed = 2;

// One chunk of a text file, as a decode thread sends it.
struct TextPreviewResult {
  std::uint64_t status = kTextFailed;
  std::uint64_t next_offset = 0;  // where the next chunk starts (status 1)
  std::vector<std::string> lines;
  std::vector<SpanList> spans;  // one list per line
  TextEncoding encoding = TextEncoding::Utf8;
  std::uint8_t syntax_state = 0;  // the colouring state at the chunk's end
  std::string path;
  std::uint64_t key = 0;
  std::uint64_t start_offset = 0;  // 0 for a fresh preview
};

// Where a row of a wrapped text view was last found, so walking on from it
// needs no search; dropped whenever the rows change.
struct WrapRowLookup {
  std::uint64_t row = 0;
  std::size_t line = 0;
  std::uint16_t row_in_line = 0;
};

// Maps a text preview's lines to visual rows while long lines wrap. Lines
// are summed in blocks of 512 so that a row is found in at most the number
// of blocks plus 512 steps.
struct WrapIndex {
  std::vector<std::uint16_t> widths;      // each line's width in columns (at most 65535)
  std::vector<std::uint16_t> rows;        // each line's visual rows (1 to 65535)
  std::vector<std::uint32_t> block_rows;  // the sum of `rows` over each block of 512 lines
  std::uint64_t total_rows = 0;
  float columns = 1.0F;  // columns that fit in one visual row, at least 1
  std::optional<WrapRowLookup> lookup;
};

// One entry of a window's text preview cache: every chunk loaded so far.
struct TextPreview {
  std::uint64_t more = 0;  // 1 while more of the file can be loaded
  std::uint64_t next_offset = 0;
  std::vector<std::string> lines;
  std::vector<SpanList> spans;
  // The prepared line layouts the view keeps, the first at line
  // `window_start`; emptied whenever wrapping changes.
  std::vector<std::shared_ptr<const text::TextLayout>> line_window;
  std::uint64_t window_start = 0;
  // The widest line the view has prepared so far (pixels), which bounds the
  // view's horizontal scroll, and the font size the window was prepared at.
  float shaped_width = 0.0F;
  float shaped_font_size = 0.0F;
  std::optional<WrapIndex> wrap_index;  // present while long lines wrap
  float wrap_width = 0.0F;              // the width lines wrap at (pixels), while they do
  TextEncoding encoding = TextEncoding::Utf8;
  std::uint64_t total_bytes = 0;  // the byte lengths of all `lines`
  bool loading = false;           // a continuation is being read
  std::uint8_t syntax_state = 0;
};

}  // namespace quorin::preview
