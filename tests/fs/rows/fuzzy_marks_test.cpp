/*
 * Checks the marks that steer a fuzzy pattern and the ranking of whole lists. Single matches go
 * through parse_fuzzy_pattern and fuzzy_match with a reused scratch object. fuzzy_rank returns
 * pairs of list index and score, best first, with equal scores in list order, and the long-list
 * test holds it against single matches.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/rows/fuzzy_matcher.h"

namespace quorin::fs {
namespace {

struct MarkCase {
  const char* pattern;
  const char* text;
  bool matches;
};

TEST(FuzzyMarks, PrefixSuffixExactAndNegatedParts) {
  // "^" ties a part to the start, "$" to the end, a leading quote asks for an unbroken run, and
  // "!" rejects texts that match the rest. So "'prt" fails on "report" while "prt" succeeds with
  // its letters spread out. Parts separated by a blank must all hold.
  const MarkCase cases[] = {
      {"^rep", "report.pdf", true},   {"^rep", "a report", false},     {"pdf$", "report.pdf", true},
      {"pdf$", "pdf report", false},  {"^report.pdf$", "report.pdf", true}, {"^report$", "report.pdf", false},
      {"'port", "report", true},      {"'prt", "report", false},       {"prt", "report", true},
      {"!tmp", "report", true},       {"!tmp", "report.tmp", false},   {"!^re", "report", false},
      {"!^re", "a report", true},     {"!pdf$", "report.pdf", false},  {"rep !pdf", "report.txt", true},
      {"rep !pdf", "report.pdf", false},
      // Escaped marks and parts made only of marks are plain characters.
      {"\\!x", "!x", true},           {"\\!x", "x", false},            {"x\\$", "x$", true},
      {"!", "a!b", true},             {"!", "ab", false},              {"^", "a^", true},
      // Case: ignored unless the pattern has an upper-case letter, marks too.
      {"^REP", "report", false},      {"^rep", "REPORT", true},
  };
  FuzzyScratch scratch;
  for (const MarkCase& c : cases) {
    EXPECT_EQ(fuzzy_match(parse_fuzzy_pattern(c.pattern), c.text, scratch).has_value(), c.matches)
        << c.pattern << " on " << c.text;
  }
}

TEST(FuzzyMarks, RankIsBestFirstWithTiesInListOrder) {
  const std::vector<std::string> texts{"xaxbxc", "abc", "abc", "nothing"};
  const auto ranked = fuzzy_rank(texts, "abc");
  ASSERT_EQ(ranked.size(), 3U);
  EXPECT_EQ(ranked[0].first, 1U);
  EXPECT_EQ(ranked[1].first, 2U);
  EXPECT_EQ(ranked[2].first, 0U);
  // The spread-out match is first in the list but ranks last, so score decides before list
  // position.
  EXPECT_GT(ranked[1].second, ranked[2].second);
}

TEST(FuzzyMarks, LongListsRankAsOneThreadWould) {
  // Long enough to be split over threads; every fourth name matches.
  std::vector<std::string> texts;
  // Multiples of 4 below 40000 give 10000 matches, with only seven different texts among them, so
  // many equal scores lie far apart in the list.
  for (int i = 0; i < 40000; ++i) texts.push_back(i % 4 == 0 ? "alpha-" + std::to_string(i % 7) : "beta");
  const auto ranked = fuzzy_rank(texts, "alpha");
  ASSERT_EQ(ranked.size(), 10000U);
  FuzzyScratch scratch;
  const FuzzyPattern pattern = parse_fuzzy_pattern("alpha");
  for (std::size_t k = 0; k < ranked.size(); ++k) {
    EXPECT_EQ(ranked[k].second, fuzzy_match(pattern, texts[ranked[k].first], scratch)->score);
    // Comparing neighbours is enough: within a run of equal scores, rising indices from one to the
    // next put the whole run in list order.
    if (k > 0 && ranked[k].second == ranked[k - 1].second) {
      ASSERT_LT(ranked[k - 1].first, ranked[k].first);
    }
  }
}

}  // namespace
}  // namespace quorin::fs
