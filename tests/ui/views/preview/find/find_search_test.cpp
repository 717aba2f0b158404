#include "ui/views/preview/find/find_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ui/views/preview/find/find_matcher.h"

namespace quorin::ui {
namespace {

std::vector<TextFindMatch> matches_in(std::string_view line, std::string_view query, FindOptions options) {
  std::vector<TextFindMatch> out;
  find_in_line(build_find_matcher(query, options), line, 0, out, kFindMatchCap);
  return out;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> spans(const std::vector<TextFindMatch>& found) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  for (const TextFindMatch& m : found) out.emplace_back(m.start, m.end);
  return out;
}

// Whole words: what touches either end of the query decides, by one rule
// for the literal matcher's byte and character paths and for an
// expression: letters and digits of every script are word characters.
TEST(FindMatcher, WholeWordsAcceptSpacePunctuationAndLineEndOnly) {
  struct Case {
    std::string_view line;
    std::string_view query;
    bool found;
  };
  const Case cases[] = {
      {"a cat sat", "cat", true}, {"cat, then", "cat", true},  {"(cat)", "cat", true},
      {"the cat", "cat", true},   {"cats", "cat", false},      {"scat", "cat", false},
      {"cat9", "cat", false},     {"_cat", "cat", false},      {"écat", "cat", false},
      {"caté", "cat", false},     {"скажи привет", "привет", true}, {"приветствие", "привет", false},
      {"un café noir", "café", true}, {"café", "caf", false},   {"2024年", "2024", false},
  };
  for (const bool match_case : {false, true}) {
    for (const bool regex : {false, true}) {
      for (const Case& c : cases) {
        const FindOptions options{.match_case = match_case, .whole_word = true, .regex = regex};
        EXPECT_EQ(!matches_in(c.line, c.query, options).empty(), c.found)
            << c.line << " / " << c.query << " case " << match_case << " regex " << regex;
      }
    }
  }
}

// Of the ways an expression matches at one place, a whole word takes one
// that ends where a word ends; the separator before a match is not used up,
// so whole words may follow each other; a "\Q" left open is closed.
TEST(FindMatcher, WholeWordExpressionsFindEveryWholeWord) {
  using Spans = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  const FindOptions whole{.whole_word = true, .regex = true};
  EXPECT_EQ(spans(matches_in("ab c", "a|ab", whole)), (Spans{{0, 2}}));
  EXPECT_EQ(spans(matches_in("a a a", "a", whole)), (Spans{{0, 1}, {2, 3}, {4, 5}}));
  EXPECT_EQ(spans(matches_in("..", "\\.", whole)), (Spans{{0, 1}, {1, 2}}));
  EXPECT_EQ(spans(matches_in("x a.b y a.bc", "\\Qa.b", whole)), (Spans{{2, 5}}));
  EXPECT_EQ(spans(matches_in("é caf café", "caf\\w*", whole)), (Spans{{3, 6}}));
  EXPECT_EQ(build_find_matcher("a)|(b", whole).kind, FindMatcher::Kind::None);
}

TEST(FindMatcher, CaseFoldingByteAndCharacterPathsAgree) {
  using Spans = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(spans(matches_in("Find FIND find", "find", {})), (Spans{{0, 4}, {5, 9}, {10, 14}}));
  EXPECT_EQ(spans(matches_in("Find FIND find", "find", {.match_case = true})), (Spans{{10, 14}}));
  // A line with other scripts takes the character walk; byte offsets stay
  // byte offsets.
  EXPECT_EQ(spans(matches_in("Ärger ärger", "ärger", {})), (Spans{{0, 6}, {7, 13}}));
  EXPECT_EQ(spans(matches_in("größe FIND", "find", {})), (Spans{{8, 12}}));
  // Matches never overlap.
  EXPECT_EQ(spans(matches_in("aaaa", "aa", {})), (Spans{{0, 2}, {2, 4}}));
  EXPECT_TRUE(matches_in("anything", "", {}).empty());
}

// An empty match is a match at its place (shown as a caret-wide mark); the
// search goes on one character after it, so it always ends.
TEST(FindMatcher, EmptyExpressionMatchesCountAndMoveOnAndBadOnesFindNothing) {
  using Spans = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  const FindOptions regex{.regex = true};
  EXPECT_EQ(spans(matches_in("baaxa", "a*", regex)), (Spans{{0, 0}, {1, 3}, {3, 3}, {4, 5}, {5, 5}}));
  EXPECT_EQ(spans(matches_in("text", "^", regex)), (Spans{{0, 0}}));
  EXPECT_EQ(spans(matches_in("text", "$", regex)), (Spans{{4, 4}}));
  EXPECT_EQ(spans(matches_in("", "^", regex)), (Spans{{0, 0}}));
  EXPECT_EQ(spans(matches_in("ü", "x*", regex)), (Spans{{0, 0}, {2, 2}}));
  EXPECT_EQ(spans(matches_in("a b ", "x*", {.whole_word = true, .regex = true})), (Spans{{4, 4}}));
  std::vector<TextFindMatch> capped;
  find_in_line(build_find_matcher("x*", regex), std::string(100000, 'a'), 0, capped, kFindMatchCap);
  EXPECT_EQ(capped.size(), kFindMatchCap);
  EXPECT_EQ(build_find_matcher("(", regex).kind, FindMatcher::Kind::None);
  EXPECT_EQ(build_find_matcher(std::string(10000, 'a'), regex).kind, FindMatcher::Kind::None);
  EXPECT_EQ(build_find_matcher("a{1000}{1000}", regex).kind, FindMatcher::Kind::None);
  // A long literal query is just text.
  EXPECT_EQ(build_find_matcher(std::string(10000, 'a'), {}).kind, FindMatcher::Kind::Literal);
}

// The literal pieces looked for before an expression runs never hide a
// line the expression matches: each case agrees with the expression alone.
TEST(FindMatcher, ExpressionPrefilterNeverHidesAMatch) {
  struct Case {
    std::string_view query;
    std::string_view line;
    bool found;
  };
  const Case cases[] = {
      {"Quagga[0-9]+", "a Quagga7 here", true},  {"Quagga[0-9]+", "a quagga7 here", false},
      {"Quagga[0-9]+", "no such word", false},   {"(?i)quagga", "QUAGGA", true},
      {"foo|barbaz", "xx barbaz", true},         {"foo|barbaz", "xx fo", false},
      {"[a-c]xyz", "Bxyz bxyz", true},           {"ab.*", "zzab", true},
      {"Ärger", "ein Ärger", true},              {"(?i)kelvin", "no elvin", false},
      {"(?i)kelvin", "\u212Aelvin", true},  // the Kelvin sign folds to k
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!matches_in(c.line, c.query, {.match_case = true, .regex = true}).empty(), c.found)
        << c.query << " in " << c.line;
  }
  EXPECT_TRUE(build_find_matcher("Quagga[0-9]+", {.regex = true}).prefilter);
  EXPECT_FALSE(build_find_matcher("a.b", {.regex = true}).prefilter);  // nothing long enough to look for
}

std::vector<std::string> numbered_lines(std::size_t n, std::size_t every) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < n; ++i) lines.push_back(i % every == 0 ? "x needle " + std::to_string(i) : "plain");
  return lines;
}

TEST(FindSearch, LinesFedInChunksKeepTheCurrentMatchAndExtendTheCount) {
  const std::vector<std::string> lines = numbered_lines(10000, 10);
  FindResults r;
  TextFindInput in{.query = "needle", .key = 7, .lines = std::span(lines).first(2000), .from_line = 500};
  EXPECT_TRUE(search_text(r, in));
  EXPECT_EQ(r.text_matches.size(), 200U);
  EXPECT_EQ(r.text_matches[r.current].line, 500U);
  step_match(r, 3);
  for (std::size_t loaded = 4000; loaded <= 10000; loaded += 2000) {
    in.lines = std::span(lines).first(loaded);
    EXPECT_FALSE(search_text(r, in));
    EXPECT_EQ(r.text_matches.size(), loaded / 10);
    EXPECT_EQ(r.text_matches[r.current].line, 530U);
  }
  EXPECT_FALSE(search_text(r, in));  // nothing new: nothing to do
  // A new query starts over; a shrunken file too.
  in.query = "needle 99";
  EXPECT_TRUE(search_text(r, in));
  EXPECT_EQ(r.text_matches.size(), 11U);
  in.lines = std::span(lines).first(100);
  EXPECT_TRUE(search_text(r, in));
  EXPECT_EQ(r.text_matches.size(), 0U);
}

// A text search passes over the lines it surely finds nothing in without
// searching each; what it finds must be what each line's own search finds,
// and for a literal what the walk over each line's characters finds:
// matches on the first and the last line, at line ends, in lines shorter and
// longer than the blocks the byte search reads, characters of other scripts
// that fold onto ASCII letters, and the lines fed in chunks of every size.
TEST(FindSearch, PassingOverLinesFindsWhatEachLineFinds) {
  const std::vector<std::string> lines = {
      "Kelvin at the start",
      "short",
      "kElViN",
      "a much longer line, its match at the very end: KELVIN",
      "\u212Aelvin with the Kelvin sign, which folds to k",
      "\u0130stanbul and kelvin",
      "nothing to find here, long enough for two blocks of bytes",
      "kelvins and skelvin",
      "x",
      "",
      "\u00FCber k\u00E9lvin",
      "ends with kelvin",
  };
  const std::string_view queries[] = {"kelvin", "Kelvin", "n", "lvin at", "istanbul", "\u212Aelvin",
                                      "k\u00C9lvin", "k[a-z]+n", "kelvin|start", "with (the|kelvin)"};
  for (const std::string_view query : queries) {
    for (int flags = 0; flags < 8; ++flags) {
      const FindOptions options{.match_case = (flags & 1) != 0, .whole_word = (flags & 2) != 0, .regex = (flags & 4) != 0};
      const FindMatcher matcher = build_find_matcher(query, options);
      FindMatcher plain = matcher;
      plain.prefilter = nullptr;
      std::vector<TextFindMatch> expected;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (options.regex) {
          find_in_line(plain, lines[i], i, expected, kFindMatchCap);
        } else {
          find_literal_in_line(lines[i], matcher.chars, options, i, expected, kFindMatchCap);
        }
      }
      const auto key = [](const TextFindMatch& m) { return std::tuple(m.line, m.start, m.end); };
      for (std::size_t chunk = 1; chunk <= lines.size(); ++chunk) {
        FindResults r;
        TextFindInput in{.query = query, .options = options, .lines = {}};
        for (std::size_t loaded = chunk;; loaded = std::min(loaded + chunk, lines.size())) {
          in.lines = std::span(lines).first(loaded);
          search_text(r, in);
          if (loaded == lines.size()) break;
        }
        ASSERT_TRUE(std::ranges::equal(r.text_matches, expected, {}, key, key))
            << query << " flags " << flags << " chunk " << chunk;
      }
    }
  }
  // The folded search reaches both ends of the text and the Kelvin sign.
  FindResults r;
  search_text(r, TextFindInput{.query = "kelvin", .lines = lines});
  ASSERT_FALSE(r.text_matches.empty());
  EXPECT_EQ(r.text_matches.front().line, 0U);
  EXPECT_EQ(r.text_matches.back().line, lines.size() - 1);
  EXPECT_TRUE(std::ranges::any_of(r.text_matches, [](const TextFindMatch& m) { return m.line == 4 && m.start == 0; }));
}

TEST(FindSearch, CountStopsAtTheCapAndStepsWrapBothWays) {
  const std::vector<std::string> lines = numbered_lines(6000, 1);
  FindResults r;
  search_text(r, TextFindInput{.query = "needle", .lines = lines});
  EXPECT_EQ(r.text_matches.size(), kFindMatchCap);
  EXPECT_EQ(r.current, 0U);
  step_match(r, -1);
  EXPECT_EQ(r.current, kFindMatchCap - 1);
  step_match(r, 1);
  EXPECT_EQ(r.current, 0U);
  // Past the last match the first one after the view's place is the first.
  search_text(r, TextFindInput{.query = "needle 1", .lines = lines, .from_line = 5999});
  EXPECT_EQ(r.current, 0U);
  FindResults none;
  EXPECT_FALSE(step_match(none, 1));
}

TEST(FindSearch, SheetStartsAtTheSelectedCellAndKeepsToItsRange) {
  using Row = std::vector<preview::SheetCell>;
  const std::vector<Row> rows = {
      Row{{"apple", false}, {"pear", false}, {"apple pie", false}},
      Row{{"", false}, {"apple", false}},
      Row{{"crab apple", false}},
  };
  FindResults r;
  SheetFindInput in{.query = "apple", .key = 1, .rows = &rows, .selected = SheetFindMatch{1, 0}};
  EXPECT_TRUE(search_sheet(r, in));
  EXPECT_EQ(r.cell_matches, (std::vector<SheetFindMatch>{{0, 0}, {0, 2}, {1, 1}, {2, 0}}));
  EXPECT_EQ(r.current, 2U);
  EXPECT_FALSE(search_sheet(r, in));
  FindResults ranged;
  in.range = SheetFindRange{.sheet = 0, .first_row = 0, .first_column = 1, .last_row = 2, .last_column = 2};
  search_sheet(ranged, in);
  EXPECT_EQ(ranged.cell_matches, (std::vector<SheetFindMatch>{{0, 2}, {1, 1}}));
}

}  // namespace
}  // namespace quorin::ui
