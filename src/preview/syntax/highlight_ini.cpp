/*
 * Colours Ini and Toml lines with one shared scanner, where a flag switches on the parts that only
 * Toml has. A line is first tested for a comment or a section heading; otherwise it is split at
 * its first "=" into a key and a value, and the value is scanned from left to right. Each line is
 * handled alone, with no state passed on.
 */
#include "preview/syntax/highlighters.h"
#include "preview/syntax/line_scan.h"

namespace quorin::preview {

using namespace scan;

namespace {

// Ini and Toml lines: comments, [section] headings and key = value pairs.
void highlight_key_value(std::string_view line, bool toml, SpanList& out) {
  const std::size_t n = line.size();
  std::size_t i = 0;
  while (i < n && is_blank(line[i])) ++i;
  if (i == n) return;
  if (line[i] == '#' || (!toml && line[i] == ';')) {
    push(out, i, n, SpanKind::Comment);
    return;
  }
  if (line[i] == '[') {
    std::size_t end = n;
    while (end > i && is_blank(line[end - 1])) --end;
    push(out, i, end, SpanKind::Heading);
    return;
  }
  const std::size_t eq = line.find('=');
  // Without "=" the line gets no spans at all, even if it continues a value from the line above.
  if (eq == std::string_view::npos) return;
  std::size_t key_end = eq;
  while (key_end > i && is_blank(line[key_end - 1])) --key_end;
  push(out, i, key_end, SpanKind::Key);
  push(out, eq, eq + 1, SpanKind::Punctuation);

  std::size_t j = eq + 1;
  while (j < n) {
    const char c = line[j];
    if (c == '"' || c == '\'') {
      const std::size_t end = quoted_end(line, j, toml);
      push(out, j, end, SpanKind::String);
      j = end;
    } else if (toml && c == '#') {
      push(out, j, n, SpanKind::Comment);
      return;
    } else if (toml && one_of(c, ",=[]{}")) {
      push(out, j, j + 1, SpanKind::Punctuation);
      ++j;
    } else if (word_start(line, j) && (c == '-' || is_digit(c))) {
      std::size_t end = j + 1;
      while (end < n && (is_digit(line[end]) || one_of(line[end], "%-._") || (!toml && line[end] == ','))) ++end;
      // A run that goes straight on into other word characters is no number, but it is still
      // skipped whole so that its tail is not tried again.
      if (word_end(line, end)) push(out, j, end, SpanKind::Number);
      j = end;
    } else if (word_start(line, j) && is_lower(c)) {
      std::size_t end = j + 1;
      while (end < n && (is_lower(line[end]) || is_digit(line[end]) || line[end] == '-' || line[end] == '_')) ++end;
      const std::string_view word = line.substr(j, end - j);
      if (word == "true" || word == "false") {
        push(out, j, end, SpanKind::Keyword);
      } else if (toml) {
        // Inside an inline table a word is a key when "=" follows, blanks aside. In p = { x = 1 }
        // the first "=" makes p the key, and this look-ahead finds x.
        std::size_t next = end;
        while (next < n && is_blank(line[next])) ++next;
        if (next < n && line[next] == '=') push(out, j, end, SpanKind::Key);
      }
      j = end;
    } else {
      ++j;
    }
  }
}

}  // namespace

std::uint8_t highlight_ini(std::string_view line, std::uint8_t /*state*/, SpanList& out) {
  highlight_key_value(line, false, out);
  return 0;
}

std::uint8_t highlight_toml(std::string_view line, std::uint8_t /*state*/, SpanList& out) {
  highlight_key_value(line, true, out);
  return 0;
}

}  // namespace quorin::preview
