/*
 * Checks how search hits are ranked, stripped of repeats and cut to a limit, by comparing the
 * paths that come back.
 */
#include "fs/rows/search_hit.h"

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

SearchHit hit(std::string path, std::int32_t score = 0, std::optional<std::string> tag = std::nullopt) {
  SearchHit h;
  // Must run before the path is moved into the hit. Without a slash, rfind returns npos and adding
  // 1 wraps to 0, so the whole path becomes the name.
  h.name = path.substr(path.rfind('/') + 1);
  h.path = std::move(path);
  h.score = score;
  h.tag = std::move(tag);
  return h;
}

std::vector<std::string> paths(const std::vector<SearchHit>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.path);
  return out;
}

TEST(SearchHitTest, RanksAndDropsExactRepeatsOnly) {
  // The score of 5 puts file9 first. The two /tmp/a hits collapse into one, so seven hits give six
  // paths.
  const auto ranked = rank_search_hits({hit("/tmp/b"), hit("/tmp/A"), hit("/tmp/a"), hit("/x/a", 0, "red"),
                                        hit("/tmp/a"), hit("/z/file10"), hit("/z/file9", 5)});
  // Paths that differ in case are different files here.
  EXPECT_EQ(paths(ranked), (std::vector<std::string>{"/z/file9", "/tmp/A", "/x/a", "/tmp/a", "/tmp/b", "/z/file10"}));
}

TEST(SearchHitTest, ShowsAtMostFiveHundred) {
  std::vector<SearchHit> many;
  // The paths are all distinct, so only the limit can shrink the result.
  for (int i = 0; i < 700; ++i) many.push_back(hit("/d/f" + std::to_string(i)));
  EXPECT_EQ(rank_search_hits(std::move(many)).size(), kMaxShownSearchHits);
}

}  // namespace
}  // namespace quorin::fs
