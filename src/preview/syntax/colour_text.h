#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "preview/syntax/span.h"
#include "preview/syntax/syntax_kind.h"

namespace quorin::preview {

// At most this many lines come from one chunk of text.
inline constexpr std::size_t kMaxChunkLines = 500;
// Lines longer than this many characters are cut and end in " …".
inline constexpr std::size_t kMaxLineChars = 1000;

struct ColouredText {
  std::vector<std::string> lines;  // prepared for display: no terminator, tabs expanded, long lines cut
  std::vector<SpanList> spans;     // one list per line
  std::uint8_t end_state = 0;
};

// Splits a decoded chunk into lines and colours them with the kind's
// highlighter, the first line starting in `state`. `more_follows` is set
// for a chunk the reader cut right after a newline because the file goes
// on: its final newline then opens no empty last line.
ColouredText colour_text(std::string_view text, SyntaxKind kind, std::uint8_t state, bool more_follows);

}  // namespace quorin::preview
