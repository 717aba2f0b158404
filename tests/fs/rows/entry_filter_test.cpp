/*
 * Checks how filter text is compiled and applied to a directory listing, and how the fuzzy matcher
 * below it treats accents, escapes and scores. Most filter tests build a Listing, pass the text
 * through compile_filter and hand the result to match_entries, reading back names, byte positions
 * or scores. The last two tests call the matcher directly on plain strings. Entries and their
 * lower-case names are parallel lists, so both must keep the same order and length.
 */
#include "fs/rows/entry_filter.h"

#include <gtest/gtest.h>

#include "fs/rows/fuzzy_matcher.h"

namespace quorin::fs {
namespace {

DirEntry named(std::string name, bool folder = false) {
  DirEntry e;
  e.name = std::move(name);
  e.is_folder = folder;
  return e;
}

// lower[i] is the lower-case form of entries[i].name; match_entries receives both lists, so an
// entry added to one needs its partner in the other.
struct Listing {
  std::vector<DirEntry> entries;
  std::vector<std::string> lower;
};

Listing listing(std::initializer_list<DirEntry> entries) {
  Listing l{entries, {}};
  for (const auto& e : l.entries) {
    std::string s = e.name;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which the bytes of UTF-8 names can be where char is signed.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    l.lower.push_back(s);
  }
  return l;
}

// Returns the names in the order match_entries gives them, so callers can check order as well as
// membership. The sort is fixed to ascending by name, and m.entry is an index into l.entries.
std::vector<std::string> kept(const Listing& l, std::string_view text, SearchMode mode,
                              FolderPlacement placement = FolderPlacement::Mixed) {
  std::vector<std::string> out;
  for (const auto& m : match_entries(l.entries, l.lower, SortKey::Name, true, placement, compile_filter(text, mode))) {
    out.push_back(l.entries[m.entry].name);
  }
  return out;
}

using Names = std::vector<std::string>;

TEST(FilterTest, KeepsTheNamesEachModeMatches) {
  const Listing l = listing({named("report.txt"), named("Report.pdf"), named("a.txt"), named("a.txt.bak"),
                             named("file1.log"), named("file10.log"), named("star*"), named("stars"),
                             named("REPORT.TXT"), named("notes.md")});
  struct Case {
    std::string_view text;
    SearchMode mode;
    Names names;
  };
  // An upper-case letter makes the fuzzy and regex cases sensitive to case: "rpt" finds three
  // names, "Rpt" only Report.pdf. A blank splits fuzzy text into parts that must both match. A
  // wildcard has to cover the whole name, so "*.txt" leaves out a.txt.bak, and "?" stands for one
  // character, so file10.log fails.
  const Case cases[] = {
      {"rpt", SearchMode::Plain, {"report.txt", "Report.pdf", "REPORT.TXT"}},
      {"Rpt", SearchMode::Plain, {"Report.pdf"}},
      {"rep txt", SearchMode::Plain, {"report.txt", "REPORT.TXT"}},
      {"*.txt", SearchMode::Wildcard, {"a.txt", "report.txt", "REPORT.TXT"}},
      {"file?.log", SearchMode::Wildcard, {"file1.log"}},
      {"star\\*", SearchMode::Wildcard, {"star*"}},
      {"Report", SearchMode::Regex, {"Report.pdf"}},
      {"report", SearchMode::Regex, {"Report.pdf", "report.txt", "REPORT.TXT"}},
      {"^a\\.txt$", SearchMode::Regex, {"a.txt"}},
  };
  for (const auto& c : cases) {
    auto names = kept(l, c.text, c.mode);
    auto want = c.names;
    if (c.mode == SearchMode::Plain) {  // fuzzy order is by score; only membership is checked here
      std::sort(names.begin(), names.end());
      std::sort(want.begin(), want.end());
    }
    EXPECT_EQ(names, want) << c.text;
  }
}

TEST(FilterTest, InvalidRegexKeepsNothingAndSaysSo) {
  const Listing l = listing({named("(a)"), named("b")});
  EXPECT_EQ(compile_filter("(", SearchMode::Regex).kind, CompiledFilter::Kind::Invalid);
  EXPECT_TRUE(kept(l, "(", SearchMode::Regex).empty());
  // Oversized input is refused rather than compiled on the UI thread.
  EXPECT_EQ(compile_filter(std::string(kMaxFilterPatternBytes + 1, 'a'), SearchMode::Regex).kind,
            CompiledFilter::Kind::Invalid);
  // Length is not the only ground for refusal: this pattern has 21 bytes, but its nested counts
  // ask for 50 * 50 = 2500 copies of the inner group.
  EXPECT_EQ(compile_filter("((a|b|c|d|e){50}){50}", SearchMode::Regex).kind, CompiledFilter::Kind::Invalid);
  // The same characters are fine as a wildcard, where they are literal.
  EXPECT_EQ(compile_filter("(", SearchMode::Wildcard).kind, CompiledFilter::Kind::Wildcard);
}

TEST(FilterTest, MarksMatchedCharactersByByteOffset) {
  const Listing l = listing({named("北京"), named("xé-report")});
  const auto pinyin = match_entries(l.entries, l.lower, SortKey::Name, true, FolderPlacement::Mixed,
                                    compile_filter("bj", SearchMode::Plain));
  ASSERT_EQ(pinyin.size(), 1U);
  // The letters match the pinyin initials of the two characters. Each character takes three bytes
  // in UTF-8, so the second starts at byte 3.
  EXPECT_EQ(pinyin[0].positions, (std::vector<std::uint32_t>{0, 3}));

  const auto regex = match_entries(l.entries, l.lower, SortKey::Name, true, FolderPlacement::Mixed,
                                   compile_filter("é-r", SearchMode::Regex));
  ASSERT_EQ(regex.size(), 1U);
  // A position is the first byte of a matched character, not one entry per byte: x is at 0, é
  // fills bytes 1 and 2, then "-" is at 3 and "r" at 4.
  EXPECT_EQ(regex[0].positions, (std::vector<std::uint32_t>{1, 3, 4}));
  EXPECT_EQ(regex[0].score, 0U);
}

TEST(FilterTest, FuzzyOrderPutsPlacementThenScoreFirst) {
  // "doc" as a word start and run scores above letters spread over a name.
  const Listing l = listing({named("xdxoxc.txt"), named("docs", true), named("my doc.txt"), named("adoc")});
  EXPECT_EQ(kept(l, "doc", SearchMode::Plain, FolderPlacement::FoldersFirst)[0], "docs");
  const Names files_first = kept(l, "doc", SearchMode::Plain, FolderPlacement::FilesFirst);
  EXPECT_EQ(files_first.back(), "docs");
  EXPECT_EQ(files_first.front(), "my doc.txt");
  // Four names match and the folder is last, so index 2 is the lowest-ranked file.
  EXPECT_EQ(files_first[2], "xdxoxc.txt") << "spread letters rank below a run";
}

TEST(FilterTest, EmptyTextKeepsEverythingInSortOrder) {
  const Listing l = listing({named("b"), named("a"), named("dir", true)});
  // Empty text in Regex mode still goes through placement and name order: the folder leads
  // although "a" sorts before "dir".
  EXPECT_EQ(kept(l, "", SearchMode::Regex, FolderPlacement::FoldersFirst), (Names{"dir", "a", "b"}));
}

TEST(FuzzyMatcherTest, AccentsFoldUnlessThePatternHasThem) {
  FuzzyScratch scratch;
  EXPECT_TRUE(fuzzy_match(parse_fuzzy_pattern("cafe"), "Café", scratch));
  EXPECT_TRUE(fuzzy_match(parse_fuzzy_pattern("café"), "café", scratch));
  EXPECT_FALSE(fuzzy_match(parse_fuzzy_pattern("café"), "cafe", scratch));
  // The escaped blank belongs to the pattern instead of splitting it, so the text must contain a
  // blank and "ab" fails.
  EXPECT_TRUE(fuzzy_match(parse_fuzzy_pattern("a\\ b"), "a b", scratch));
  EXPECT_FALSE(fuzzy_match(parse_fuzzy_pattern("a\\ b"), "ab", scratch));
}

TEST(FuzzyMatcherTest, ScoresListInOrder) {
  const std::vector<std::string> texts{"alpha", "beta", "alps"};
  const auto scores = fuzzy_scores(texts, "alp");
  ASSERT_EQ(scores.size(), 2U);
  EXPECT_EQ(scores[0].first, 0U);
  // The first member is the index in the input list, so "alps" is 2 even though "beta" was dropped
  // before it.
  EXPECT_EQ(scores[1].first, 2U);
  EXPECT_GT(scores[0].second, 0U);
}

}  // namespace
}  // namespace quorin::fs
