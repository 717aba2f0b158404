#include "ui/views/preview/find/find_matcher.h"

#include <re2/re2.h>
#include <unicode/uchar.h>

#include <cstring>

#include "base/utf8_iter.h"
#include "ui/views/preview/find/ascii_fold_search.h"
#include "ui/views/preview/find/regex_prefilter.h"
#include "fs/rows/entry_filter.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {

namespace {

char ascii_lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// The character that ends just before byte `end` (a character boundary).
char32_t char_before(std::string_view line, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) --start;
  std::size_t pos = start;
  return base::next_code_point(line, pos);
}

bool word_touches(std::string_view line, std::size_t start, std::size_t end) {
  if (start > 0 && is_word_char(char_before(line, start))) return true;
  if (end < line.size()) {
    std::size_t pos = end;
    if (is_word_char(base::next_code_point(line, pos))) return true;
  }
  return false;
}

void push_match(std::vector<TextFindMatch>& out, std::uint64_t line_index, std::size_t start, std::size_t end) {
  out.push_back(TextFindMatch{.line = line_index,
                              .start = static_cast<std::uint32_t>(start),
                              .end = static_cast<std::uint32_t>(end)});
}

// The byte search of a case-sensitive query: UTF-8 matches byte for byte
// where the characters match, so this gives what the character walk gives.
void find_bytes_in_line(std::string_view line, const FindMatcher& m, std::uint64_t line_index,
                        std::vector<TextFindMatch>& out, std::size_t limit) {
  const std::string_view needle = m.bytes;
  std::size_t pos = 0;
  while (out.size() < limit && pos + needle.size() <= line.size()) {
    const std::size_t start = find_bytes_from(line, needle, pos);
    if (start == std::string_view::npos) return;
    const std::size_t end = start + needle.size();
    if (m.options.whole_word && word_touches(line, start, end)) {
      std::size_t next = start;
      base::next_code_point(line, next);
      pos = next;
      continue;
    }
    push_match(out, line_index, start, end);
    pos = end;
  }
}

// A case-folded ASCII query in an ASCII line: compared byte by byte with
// both sides folded, which gives what the character walk gives.
void find_folded_ascii(std::string_view line, const FindMatcher& m, std::uint64_t line_index,
                       std::vector<TextFindMatch>& out, std::size_t limit) {
  const std::string_view needle = m.bytes;
  std::size_t pos = 0;
  while (out.size() < limit) {
    pos = find_folded_ascii_from(line, needle, pos);
    if (pos == std::string_view::npos) return;
    if (m.options.whole_word && word_touches(line, pos, pos + needle.size())) {
      ++pos;
      continue;
    }
    push_match(out, line_index, pos, pos + needle.size());
    pos += needle.size();
  }
}

// What may follow a whole word: a character that is no word character (as
// `is_word_char` counts them), or the line's end.
constexpr std::string_view kAfterWholeWord = ")(?:[^\\p{L}\\p{Nd}_]|$)";

// The expression as group 1 of one that also asks that no word character
// follows it, so that of the ways it can match at a place, one that ends
// where a word ends is taken ("a|ab" finds "ab" in "ab c"). RE2's own "\b"
// knows ASCII letters only. What comes before a match is tested apart: a
// pattern that consumed it would swallow the separator a next match needs.
// The query compiled on its own, so only a "\Q" left open can take the
// closing parenthesis: then it is closed first.
std::shared_ptr<const re2::RE2> whole_word_expression(const std::string& query, const re2::RE2::Options& options) {
  for (const std::string_view close : {"", "\\E"}) {
    auto re = std::make_shared<const re2::RE2>("(" + query + std::string(close) + std::string(kAfterWholeWord), options);
    if (re->ok()) return re;
  }
  return nullptr;
}

// Every match of the expression, the empty ones too (each a place in the
// line); after an empty match the search goes on one character further, so
// it always ends. With whole words a match that a word character touches is
// passed over, as the literal search does.
void find_expression_in_line(const FindMatcher& m, std::string_view line, std::uint64_t line_index,
                             std::vector<TextFindMatch>& out, std::size_t limit) {
  if (m.prefilter && !m.prefilter->may_match(line)) return;
  const int groups = m.options.whole_word ? 2 : 1;
  re2::StringPiece found[2];
  std::size_t pos = 0;
  while (out.size() < limit && pos <= line.size() &&
         m.regex->Match(line, pos, line.size(), re2::RE2::UNANCHORED, found, groups)) {
    const re2::StringPiece& hit = found[groups - 1];
    const auto start = static_cast<std::size_t>(hit.data() - line.data());
    const std::size_t end = start + hit.size();
    if (!m.options.whole_word || !word_touches(line, start, end)) {
      push_match(out, line_index, start, end);
      if (end > start) {
        pos = end;
        continue;
      }
    }
    if (start >= line.size()) return;
    pos = start;
    base::next_code_point(line, pos);
  }
}

}  // namespace

FindOptions find_options() {
  return FindOptions{
      .match_case = store::find_match_case(), .whole_word = store::find_whole_word(), .regex = store::find_use_regex()};
}

bool is_word_char(char32_t c) { return c == U'_' || u_isalnum(static_cast<UChar32>(c)) != 0; }

char32_t lowercase_char(char32_t c) {
  if (c < 0x80) return static_cast<char32_t>(ascii_lower(static_cast<char>(c)));
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

FindMatcher build_find_matcher(std::string_view query, FindOptions options) {
  FindMatcher m;
  m.options = options;
  if (options.regex && !query.empty()) {
    m.kind = FindMatcher::Kind::None;
    if (query.size() > fs::kMaxFilterPatternBytes) return m;
    re2::RE2::Options re_options;
    re_options.set_case_sensitive(options.match_case);
    re_options.set_log_errors(false);
    const std::string bare(query);
    auto re = std::make_shared<const re2::RE2>(bare, re_options);
    // The limit is the query's: the whole-word wrapping adds a fixed part.
    if (!re->ok() || re->ProgramSize() > fs::kMaxFilterProgramSize) return m;
    if (options.whole_word) re = whole_word_expression(bare, re_options);
    if (!re) return m;
    m.kind = FindMatcher::Kind::Regex;
    m.regex = std::move(re);
    // A line the query alone cannot match, its whole words cannot either.
    m.prefilter = build_regex_prefilter(bare, re_options);
    return m;
  }
  std::size_t pos = 0;
  while (pos < query.size()) {
    const char32_t c = base::next_code_point(query, pos);
    m.chars.push_back(options.match_case ? c : lowercase_char(c));
  }
  for (const char32_t c : m.chars) base::append_utf8(m.bytes, c);
  m.ascii = is_ascii_text(m.bytes);
  return m;
}

void find_literal_in_line(std::string_view line, std::u32string_view query, FindOptions options,
                          std::uint64_t line_index, std::vector<TextFindMatch>& out, std::size_t limit) {
  if (query.empty()) return;
  std::vector<std::size_t> offsets;
  std::u32string chars;
  for (std::size_t pos = 0; pos < line.size();) {
    offsets.push_back(pos);
    const char32_t c = base::next_code_point(line, pos);
    chars.push_back(options.match_case ? c : lowercase_char(c));
  }
  offsets.push_back(line.size());
  std::size_t j = 0;
  while (out.size() < limit && j + query.size() <= chars.size()) {
    if (std::u32string_view(chars).substr(j, query.size()) != query) {
      ++j;
      continue;
    }
    const std::size_t end = j + query.size();
    const bool touches =
        options.whole_word && ((j > 0 && is_word_char(chars[j - 1])) || (end < chars.size() && is_word_char(chars[end])));
    if (touches) {
      ++j;
      continue;
    }
    push_match(out, line_index, offsets[j], offsets[end]);
    j = end;
  }
}

void find_in_line(const FindMatcher& matcher, std::string_view line, std::uint64_t line_index,
                  std::vector<TextFindMatch>& out, std::size_t limit) {
  switch (matcher.kind) {
    case FindMatcher::Kind::None: return;
    case FindMatcher::Kind::Regex: find_expression_in_line(matcher, line, line_index, out, limit); return;
    case FindMatcher::Kind::Literal: break;
  }
  if (matcher.chars.empty()) return;
  if (matcher.options.match_case) {
    find_bytes_in_line(line, matcher, line_index, out, limit);
    return;
  }
  if (matcher.ascii && is_ascii_text(line)) {
    find_folded_ascii(line, matcher, line_index, out, limit);
    return;
  }
  find_literal_in_line(line, matcher.chars, matcher.options, line_index, out, limit);
}

std::size_t next_line_to_search(const FindMatcher& matcher, std::span<const std::string> lines, std::size_t from) {
  switch (matcher.kind) {
    case FindMatcher::Kind::None: return lines.size();
    case FindMatcher::Kind::Regex: return matcher.prefilter ? matcher.prefilter->next_line(lines, from) : from;
    case FindMatcher::Kind::Literal: break;
  }
  if (matcher.chars.empty()) return lines.size();
  // Other scripts' case folding needs the character walk on every line.
  if (!matcher.options.match_case && !matcher.ascii) return from;
  return first_line_holding(lines, from, matcher.bytes, !matcher.options.match_case);
}

bool find_in_cell(const FindMatcher& matcher, std::string_view text) {
  std::vector<TextFindMatch> found;
  find_in_line(matcher, text, 0, found, 1);
  return !found.empty();
}

}  // namespace quorin::ui
