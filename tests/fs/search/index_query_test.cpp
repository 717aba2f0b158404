/*
 * Checks how a search text becomes a query for the name index, how its patterns become locate
 * globs, and how search folders are compared and reduced to a scope.
 */
#include "fs/search/index_query.h"

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

TEST(IndexQuery, ClausesByMode) {
  struct Case {
    std::string text;
    SearchMode mode;
    std::vector<std::string> patterns;  // empty: the index is not asked
  };
  // Pieces shorter than two characters are dropped, counted in characters, not bytes: 书 goes
  // although it takes three bytes. Words with a quote or backslash go too, and if nothing is left
  // there is no query. Splitting "report*2024?.pdf" loses order and anchoring, so the index may
  // return too much and the hits still need the real filter.
  const std::vector<Case> cases = {
      {"ab cd e", SearchMode::Plain, {"*ab*", "*cd*"}},
      {"ab \"cd\" x\\y", SearchMode::Plain, {"*ab*"}},
      {"\"cd\" x\\y", SearchMode::Plain, {}},
      {"报告 书", SearchMode::Plain, {"*报告*"}},
      {"*.pdf", SearchMode::Wildcard, {"*.pdf"}},
      {"exact.txt", SearchMode::Wildcard, {"exact.txt"}},
      {"report*2024?.pdf", SearchMode::Wildcard, {"*report*", "*2024*", "*.pdf*"}},
      {"a*b", SearchMode::Wildcard, {}},
      {"a\"b*", SearchMode::Wildcard, {}},
      {"report.*", SearchMode::Regex, {}},
  };
  for (const Case& c : cases) {
    const auto query = index_query_for(c.text, c.mode);
    if (c.patterns.empty()) {
      EXPECT_FALSE(query) << c.text;
      continue;
    }
    // Stops the test here on failure, because the next line dereferences the query.
    ASSERT_TRUE(query) << c.text;
    EXPECT_EQ(query->patterns, c.patterns) << c.text;
  }
  EXPECT_EQ(index_query_for("ab cd", SearchMode::Plain)->text,
            "kMDItemFSName == \"*ab*\"c && kMDItemFSName == \"*cd*\"c");
}

TEST(IndexQuery, LocateGlobs) {
  EXPECT_EQ(locate_glob("*ab*"), "*ab*");
  // locate matches a pattern without glob characters anywhere in the path; bracketing the first
  // character makes it a glob without changing what it matches.
  EXPECT_EQ(locate_glob("exact.txt"), "[e]xact.txt");  // whole name, not anywhere in it
  EXPECT_EQ(locate_glob("-rf"), "[-]rf");
  // Brackets in the name are wrapped in brackets themselves, so they are matched literally and not
  // read as a character set.
  EXPECT_EQ(locate_glob("*a[1]*"), "*a[[]1[]]*");
}

TEST(IndexQuery, PathsCompareByComponent) {
  EXPECT_TRUE(path_at_or_below("/a/b", "/a"));
  EXPECT_TRUE(path_at_or_below("/a", "/a"));
  EXPECT_TRUE(path_at_or_below("/a/b", "/a/"));
  EXPECT_TRUE(path_at_or_below("/x", "/"));
  EXPECT_FALSE(path_at_or_below("/ab", "/a"));
  EXPECT_FALSE(path_at_or_below("/A/b", "/a"));
}

TEST(IndexQuery, ScopeKeepsTopMostFoldersUpTo64) {
  // /u/a covers docs and x below it, while /u/ab is a sibling and stays.
  EXPECT_EQ(index_scope({"/u/a/docs", "/u/a", "/u/ab", "/u/a/x"}), (std::vector<std::string>{"/u/a", "/u/ab"}));
  std::vector<std::string> roots;
  for (int i = 0; i < 65; ++i) roots.push_back("/r" + std::to_string(i));
  const auto scope = index_scope(roots);
  EXPECT_EQ(scope.size(), 64u);
  // The cut keeps the given order: /r64, the last root, is the one dropped.
  EXPECT_EQ(scope.back(), "/r63");
}

}  // namespace
}  // namespace quorin::fs
