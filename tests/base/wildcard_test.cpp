/*
 * Checks the path from a shell-style wildcard to a match. The translation is first compared as
 * text, then the same rules are run through compile_name_patterns against whole names. The last
 * tests build a RegexSet straight from regular expressions, to pin its default anchoring and what
 * it does with patterns that don't compile.
 */
#include "base/wildcard.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/regex_set.h"

namespace quorin::base {
namespace {

TEST(Wildcard, TranslationEscapesLiteralsAndAnchors) {
  EXPECT_EQ(wildcard_to_regex("*.txt"), "^.*\\.txt$");
  EXPECT_EQ(wildcard_to_regex("file?.log"), "^file.\\.log$");
  // As text the pattern is a\*b: a backslash takes the star literally, so the result holds \* and
  // not .* at that place.
  EXPECT_EQ(wildcard_to_regex("a\\*b"), "^a\\*b$");
  // A trailing backslash has nothing to escape, so it stands for itself and is escaped in turn.
  EXPECT_EQ(wildcard_to_regex("end\\"), "^end\\\\$");
  EXPECT_EQ(wildcard_to_regex("(x)+[y]"), "^\\(x\\)\\+\\[y\\]$");
}

struct NameCase {
  const char* pattern;
  const char* name;
  bool matches;
};

class WildcardMatch : public ::testing::TestWithParam<NameCase> {};

TEST_P(WildcardMatch, WholeNameMustMatch) {
  const std::vector<std::string> patterns = {GetParam().pattern};
  const auto set = compile_name_patterns(patterns);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->matches(GetParam().name), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, WildcardMatch,
                         ::testing::Values(NameCase{"*.txt", "a.txt", true}, NameCase{"*.txt", "a.txt.bak", false},
                                           NameCase{"file?.log", "file1.log", true},
                                           NameCase{"file?.log", "file10.log", false},
                                           NameCase{"a\\*", "a*", true}, NameCase{"a\\*", "ab", false},
                                           NameCase{"?", "中", true},  // one character, not one byte
                                           NameCase{"a.c", "abc", false}, NameCase{"._*", "._foo", true}));

TEST(RegexSet, BrokenPatternIsSkippedAndTheRestStillMatch) {
  const std::vector<std::string> patterns = {"(", "^tmp", "\\.bak$"};
  const auto set = RegexSet::build(patterns, {.anchor_both_ends = false, .case_sensitive = false});
  ASSERT_TRUE(set);
  // Three patterns went in and "(" doesn't compile, so two are left.
  EXPECT_EQ(set->size(), 2u);
  EXPECT_TRUE(set->matches("TMPfile"));
  EXPECT_TRUE(set->matches("x.bak"));
  EXPECT_FALSE(set->matches("x.txt"));
}

TEST(RegexSet, AnchoredByDefaultAndNoneWhenNothingCompiles) {
  const std::vector<std::string> patterns = {"ab"};
  const auto set = RegexSet::build(patterns);
  ASSERT_TRUE(set);
  EXPECT_TRUE(set->matches("ab"));
  EXPECT_FALSE(set->matches("xaby"));
  EXPECT_FALSE(set->matches("AB"));

  // An open group and a range that runs backwards: with no usable pattern left there is no set at
  // all, the same answer as for an empty list.
  const std::vector<std::string> broken = {"(", "[z-a]"};
  EXPECT_FALSE(RegexSet::build(broken));
  EXPECT_FALSE(RegexSet::build({}));
}

}  // namespace
}  // namespace quorin::base
