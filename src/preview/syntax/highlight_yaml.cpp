/*
 * Colours YAML one line at a time, without state. Leading parts are peeled off in order:
 * indentation, a document marker, list dashes, then a key with its colon. What remains, or the
 * whole rest when there is no key, is scanned as a value for punctuation, strings, numbers,
 * keywords and comments.
 */
#include <array>

#include "preview/syntax/highlighters.h"
#include "preview/syntax/line_scan.h"

namespace quorin::preview {

using namespace scan;

namespace {

bool is_yaml_keyword(std::string_view word) {
  static constexpr std::array<std::string_view, 7> kWords{"true", "false", "yes", "no", "on", "off", "null"};
  for (const std::string_view w : kWords) {
    if (iequals(word, w)) return true;
  }
  return false;
}

std::size_t skip_spaces(std::string_view line, std::size_t at) {
  while (at < line.size() && line[at] == ' ') ++at;
  return at;
}

// The ":" that ends a key starting at `from`: followed by a space or the
// line end, looked for up to a " #" comment; npos when there is none.
std::size_t key_colon(std::string_view line, std::size_t from) {
  std::size_t at = from;
  // Jumps over a quoted key, so that a colon inside the quotes does not end it.
  if (at < line.size() && (line[at] == '"' || line[at] == '\'')) at = quoted_end(line, at, line[at] == '"');
  for (; at < line.size(); ++at) {
    if (line[at] == ' ' && at + 1 < line.size() && line[at + 1] == '#') return std::string_view::npos;
    if (line[at] == ':' && (at + 1 == line.size() || line[at + 1] == ' ')) return at;
  }
  return std::string_view::npos;
}

void highlight_value(std::string_view line, std::size_t j, SpanList& out) {
  const std::size_t n = line.size();
  while (j < n) {
    const char c = line[j];
    if (one_of(c, "[]{},")) {
      push(out, j, j + 1, SpanKind::Punctuation);
      ++j;
    } else if ((c == '|' || c == '>') && word_start(line, j)) {
      // Takes the block indicator together with its modifiers, so "|2-" becomes one span.
      std::size_t end = j + 1;
      while (end < n && (line[end] == '+' || line[end] == '-' || is_digit(line[end]))) ++end;
      push(out, j, end, SpanKind::Punctuation);
      j = end;
    } else if (c == '"' || c == '\'') {
      const std::size_t end = quoted_end(line, j, c == '"');
      push(out, j, end, SpanKind::String);
      j = end;
    } else if (c == '#' && (j == 0 || line[j - 1] == ' ')) {
      push(out, j, n, SpanKind::Comment);
      return;
    } else if (word_start(line, j) && (c == '-' || is_digit(c))) {
      // Colons and dashes count as part of the run, so a time such as 12:30:45 or a date gets one
      // span.
      std::size_t end = j + 1;
      while (end < n && (is_digit(line[end]) || one_of(line[end], "%-.:_"))) ++end;
      if (word_end(line, end)) push(out, j, end, SpanKind::Number);
      j = end;
    } else if (word_start(line, j) && is_alpha(c)) {
      std::size_t end = j + 1;
      while (end < n && (is_alnum(line[end]) || line[end] == '-' || line[end] == '_')) ++end;
      if (is_yaml_keyword(line.substr(j, end - j))) push(out, j, end, SpanKind::Keyword);
      // Words that are no keyword are skipped whole as well, which keeps the "on" in "button" from
      // matching.
      j = end;
    } else if (c == '~' && word_start(line, j) && word_end(line, j + 1)) {
      push(out, j, j + 1, SpanKind::Keyword);
      ++j;
    } else {
      ++j;
    }
  }
}

}  // namespace

std::uint8_t highlight_yaml(std::string_view line, std::uint8_t /*state*/, SpanList& out) {
  const std::size_t n = line.size();
  std::size_t i = skip_spaces(line, 0);
  if (i == n) return 0;
  if (line[i] == '#') {
    push(out, i, n, SpanKind::Comment);
    return 0;
  }
  if (i == 0 && (line.starts_with("---") || line.starts_with("..."))) {
    push(out, 0, 3, SpanKind::Heading);
    i = skip_spaces(line, 3);
  }
  // Handles nested lists on one line: in "- - a: 1" the dashes at 0 and 2 are taken and the key
  // starts at 4. The dash of "-5" has no space after it and is left for the number test.
  while (i < n && line[i] == '-' && (i + 1 == n || line[i + 1] == ' ')) {
    push(out, i, i + 1, SpanKind::Punctuation);
    i = skip_spaces(line, i + 1);
  }
  if (const std::size_t colon = key_colon(line, i); colon != std::string_view::npos) {
    std::size_t key_end = colon;
    while (key_end > i && line[key_end - 1] == ' ') --key_end;
    push(out, i, key_end, SpanKind::Key);
    push(out, colon, colon + 1, SpanKind::Punctuation);
    // The value scan starts after the colon, so the key's own text is not coloured twice.
    i = colon + 1;
  }
  highlight_value(line, i, out);
  return 0;
}

}  // namespace quorin::preview
