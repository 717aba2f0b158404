#pragma once

#include <cstddef>
#include <string_view>

#include "preview/syntax/span.h"

// Small byte tests the line highlighters share.
namespace quorin::preview::scan {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
inline bool is_alpha(char c) { return is_lower(c) || (c >= 'A' && c <= 'Z'); }
inline bool is_alnum(char c) { return is_alpha(c) || is_digit(c); }
inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

inline bool one_of(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Word boundaries of the Ini, Toml and Yaml value scanners.
inline bool word_start(std::string_view line, std::size_t at) {
  return at == 0 || one_of(line[at - 1], "\t \"'(,=[{|");
}
inline bool word_end(std::string_view line, std::size_t at) {
  return at >= line.size() || one_of(line[at], "\t \"#%'),;]|}");
}

// Equal ignoring ASCII case.
inline bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The end of a quoted run that starts at `open` (the quote itself): just
// past the matching quote, or the line end when it is not closed. With
// `escapes` a backslash skips the byte after it.
inline std::size_t quoted_end(std::string_view line, std::size_t open, bool escapes) {
  const char quote = line[open];
  std::size_t at = open + 1;
  while (at < line.size()) {
    if (escapes && line[at] == '\\') {
      at += 2;
    } else if (line[at] == quote) {
      return at + 1;
    } else {
      ++at;
    }
  }
  return line.size();
}

inline void push(SpanList& out, std::size_t start, std::size_t end, SpanKind kind, std::uint8_t column = 0) {
  if (end > start)
    out.push_back(Span{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end), kind, column});
}

}  // namespace quorin::preview::scan
