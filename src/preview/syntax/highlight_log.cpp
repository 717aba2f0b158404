/*
 * Colours a log line by the first level word found from the left. Errors, warnings and debug
 * levels colour the whole line, while info levels colour just the word. The search ends at the
 * first match, so a later, graver word changes nothing.
 */
#include <algorithm>

#include "preview/syntax/highlighters.h"
#include "preview/syntax/line_scan.h"

namespace quorin::preview {

using namespace scan;

namespace {

// Level words are looked for only near the line start, where loggers put them.
constexpr std::size_t kLevelSearchBytes = 96;

bool is_word_byte(char c) { return is_alnum(c) || c == '_'; }

bool matches_any(std::string_view word, std::initializer_list<std::string_view> levels) {
  for (const std::string_view level : levels) {
    if (iequals(word, level)) return true;
  }
  return false;
}

}  // namespace

std::uint8_t highlight_log(std::string_view line, std::uint8_t /*state*/, SpanList& out) {
  const std::size_t n = line.size();
  // The limit applies to where a word starts; the word itself may run past it.
  const std::size_t limit = std::min(n, kLevelSearchBytes);
  for (std::size_t i = 0; i < limit; ++i) {
    // Only the start of a word is tried, so "my_error" does not match.
    if (!is_alpha(line[i]) || (i > 0 && is_word_byte(line[i - 1]))) continue;
    std::size_t end = i + 1;
    while (end < n && is_word_byte(line[end])) ++end;
    const std::string_view word = line.substr(i, end - i);
    if (matches_any(word, {"fatal", "panic", "error", "err"})) {
      push(out, 0, n, SpanKind::Error);
      break;
    }
    if (matches_any(word, {"warn", "warning"})) {
      push(out, 0, n, SpanKind::Number);
      break;
    }
    if (matches_any(word, {"debug", "trace", "verbose"})) {
      push(out, 0, n, SpanKind::Comment);
      break;
    }
    if (matches_any(word, {"info", "notice"})) {
      push(out, i, end, SpanKind::Keyword);
      break;
    }
    // The loop's own increment then lands on the first byte after the word.
    i = end - 1;
  }
  return 0;
}

}  // namespace quorin::preview
