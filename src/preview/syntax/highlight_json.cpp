/*
 * Colours JSON in a single pass over the line, choosing each span from the character it starts
 * with. It does not check the syntax, so broken or partial JSON is still coloured.
 */
#include "preview/syntax/highlighters.h"
#include "preview/syntax/line_scan.h"
#include "preview/syntax/syntax_kind.h"

namespace quorin::preview {

using namespace scan;

std::uint8_t highlight_json(std::string_view line, std::uint8_t /*state*/, SpanList& out) {
  const std::size_t n = line.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = line[i];
    if (one_of(c, ",:[]{}")) {
      push(out, i, i + 1, SpanKind::Punctuation);
      ++i;
    } else if (c == '"') {
      const std::size_t end = quoted_end(line, i, true);
      std::size_t next = end;
      while (next < n && is_blank(line[next])) ++next;
      // A string is a key when the next non-blank character on the same line is a colon. In "a" :
      // 1 the string ends at 3 and the colon is found at 4.
      push(out, i, end, next < n && line[next] == ':' ? SpanKind::Key : SpanKind::String);
      i = end;
    } else if (is_digit(c) || (c == '-' && i + 1 < n && is_digit(line[i + 1]))) {
      std::size_t end = i + 1;
      while (end < n && (is_digit(line[end]) || one_of(line[end], "+-.Ee"))) ++end;
      push(out, i, end, SpanKind::Number);
      i = end;
    } else if (c == '/' && i + 1 < n && line[i + 1] == '/') {
      push(out, i, n, SpanKind::Comment);
      break;
    } else if (is_lower(c)) {
      std::size_t end = i + 1;
      while (end < n && is_lower(line[end])) ++end;
      const std::string_view word = line.substr(i, end - i);
      if (word == "true" || word == "false" || word == "null") push(out, i, end, SpanKind::Keyword);
      // Skips the whole lower-case run, matched or not, so the end of "untrue" is not seen as a
      // keyword.
      i = end;
    } else {
      ++i;
    }
  }
  return kSyntaxNormal;
}

}  // namespace quorin::preview
