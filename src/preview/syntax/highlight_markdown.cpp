/*
 * Colours Markdown line by line, with the state telling whether the line lies inside a fenced code
 * block. Fences are handled first, then the rest of the line is tried as heading, thematic break,
 * list item or quote. List items and ordinary text are finally searched for inline code.
 */
#include "preview/syntax/highlighters.h"
#include "preview/syntax/line_scan.h"
#include "preview/syntax/syntax_kind.h"

namespace quorin::preview {

using namespace scan;

namespace {

// Three or more of one of "*", "-", "_" with only spaces besides.
bool is_thematic_break(std::string_view rest) {
  // Reads the first character unchecked, so the caller must rule out an empty rest first.
  const char mark = rest[0];
  if (mark != '*' && mark != '-' && mark != '_') return false;
  std::size_t marks = 0;
  for (const char c : rest) {
    if (c == mark) {
      ++marks;
    } else if (c != ' ') {
      return false;
    }
  }
  return marks >= 3;
}

void highlight_inline_code(std::string_view line, std::size_t from, SpanList& out) {
  while (true) {
    const std::size_t open = line.find('`', from);
    if (open == std::string_view::npos) return;
    const std::size_t close = line.find('`', open + 1);
    // A backtick without a partner on the same line colours nothing.
    if (close == std::string_view::npos) return;
    push(out, open, close + 1, SpanKind::String);
    from = close + 1;
  }
}

}  // namespace

std::uint8_t highlight_markdown(std::string_view line, std::uint8_t state, SpanList& out) {
  const std::size_t n = line.size();
  const bool in_fence = state == kMarkdownInFence;
  std::size_t i = 0;
  while (i < n && line[i] == ' ') ++i;
  const std::string_view rest = line.substr(i);
  if (rest.starts_with("```") || rest.starts_with("~~~")) {
    push(out, i, n, SpanKind::Punctuation);
    return in_fence ? kSyntaxNormal : kMarkdownInFence;
  }
  // Comes before the test for an empty line, so that a blank line inside a fence keeps the fence
  // open.
  if (in_fence) return kMarkdownInFence;
  if (rest.empty()) return kSyntaxNormal;

  if (rest[0] == '#') {
    std::size_t hashes = 0;
    while (hashes < rest.size() && rest[hashes] == '#') ++hashes;
    // Needs one to six hashes and then a space or the line end: "##" alone is a heading, "#tag" is
    // not.
    if (hashes <= 6 && (hashes == rest.size() || rest[hashes] == ' ')) {
      push(out, i, n, SpanKind::Heading);
      return kSyntaxNormal;
    }
  }
  // Must precede the list test, which would take "- - -" for a list item.
  if (is_thematic_break(rest)) {
    push(out, i, n, SpanKind::Punctuation);
    return kSyntaxNormal;
  }
  std::size_t code_from = i;
  if (one_of(rest[0], "*-+") && rest.size() > 1 && rest[1] == ' ') {
    push(out, i, i + 1, SpanKind::Number);
    code_from = i + 1;
  } else if (is_digit(rest[0])) {
    std::size_t digits = 0;
    while (digits < rest.size() && is_digit(rest[digits])) ++digits;
    // For "12. x" digits is 2 and the marker span covers three bytes; "1.5" fails for want of a
    // space.
    if (digits + 1 < rest.size() && (rest[digits] == '.' || rest[digits] == ')') && rest[digits + 1] == ' ') {
      push(out, i, i + digits + 1, SpanKind::Number);
      code_from = i + digits + 1;
    }
  } else if (rest[0] == '>') {
    push(out, i, n, SpanKind::Comment);
    return kSyntaxNormal;
  }
  highlight_inline_code(line, code_from, out);
  return kSyntaxNormal;
}

}  // namespace quorin::preview
