#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/preview/text_card_paint.h"

namespace re2 {
class RE2;
}

namespace quorin::ui {

class RegexPrefilter;

// No search collects more matches than this; the count then ends in "+".
inline constexpr std::size_t kFindMatchCap = 5000;

// The find bar's three options, in the order they are stored.
struct FindOptions {
  bool match_case = false;
  bool whole_word = false;
  bool regex = false;
  bool operator==(const FindOptions&) const = default;
};

// The options as the settings hold them now.
FindOptions find_options();

// What a query was compiled into: its characters (lower-cased unless the
// case must match), an expression, or nothing at all when the expression
// does not compile (the bar then says "Invalid" and finds nothing).
struct FindMatcher {
  enum class Kind : std::uint8_t { Literal = 0, Regex = 1, None = 2 };
  Kind kind = Kind::Literal;
  FindOptions options{};
  std::u32string chars{};
  // The characters as UTF-8, for the byte search of the plain cases.
  std::string bytes{};
  bool ascii = true;
  std::shared_ptr<const re2::RE2> regex{};
  // Rules out most lines before the expression runs; none when it can't.
  std::shared_ptr<const RegexPrefilter> prefilter{};
};

// An expression is compiled with the same size limits as the folder
// filters', so a typed query never stalls the window. Whole words follow
// one rule for both kinds: the characters around a match are no word
// characters (`is_word_char`, every script's letters and digits).
FindMatcher build_find_matcher(std::string_view query, FindOptions options);

// A letter or digit of any script, or "_".
bool is_word_char(char32_t c);
// The character's single lower-case form.
char32_t lowercase_char(char32_t c);

// Appends the line's non-overlapping matches of the query's characters
// (already lower-cased unless the case must match) until `out` holds
// `limit`.
void find_literal_in_line(std::string_view line, std::u32string_view query, FindOptions options,
                          std::uint64_t line_index, std::vector<TextFindMatch>& out, std::size_t limit);

// Appends the line's matches by whichever kind the matcher is. An
// expression's empty match counts as a match at its place, and the search
// goes on one character after it.
void find_in_line(const FindMatcher& matcher, std::string_view line, std::uint64_t line_index,
                  std::vector<TextFindMatch>& out, std::size_t limit);

// The first of `lines` from `from` the matcher may find something in:
// the lines it surely finds nothing in are passed over in one tight loop
// instead of one search each. `lines.size()` when none is left.
std::size_t next_line_to_search(const FindMatcher& matcher, std::span<const std::string> lines, std::size_t from);

// Whether the matcher finds anything in a cell's text.
bool find_in_cell(const FindMatcher& matcher, std::string_view text);

}  // namespace quorin::ui
