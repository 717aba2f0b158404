/*
 * Ranks search hits in one sort, then walks them once and keeps the first hit of each path until
 * the list is full. The walk relies on the sort: the first hit met for a path is its best one.
 */
#include "fs/rows/search_hit.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "fs/rows/natural_compare.h"

namespace quorin::fs {

namespace {

// Path order: component by component, each compared byte-wise.
std::strong_ordering compare_paths(std::string_view a, std::string_view b) {
  // Cuts the next component off the front and skips repeated slashes; an empty result means the
  // path has ended.
  auto next = [](std::string_view& rest) {
    while (rest.starts_with('/')) rest.remove_prefix(1);
    const std::size_t end = std::min(rest.find('/'), rest.size());
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(end);
    return part;
  };
  const bool abs_a = a.starts_with('/');
  const bool abs_b = b.starts_with('/');
  if (abs_a != abs_b) return abs_b <=> abs_a;  // a root sorts before a bare name
  while (true) {
    const std::string_view pa = next(a);
    const std::string_view pb = next(b);
    // The path that ends first sorts first. Going by components puts "/a/z" before "/a-b", though
    // '-' is a lower byte than '/'.
    if (pa.empty() || pb.empty()) return !pa.empty() <=> !pb.empty();
    if (const auto c = pa.compare(pb); c != 0) return c <=> 0;
  }
}

}  // namespace

std::vector<SearchHit> rank_search_hits(std::vector<SearchHit> hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
    if (a.score != b.score) return a.score > b.score;
    if (const auto c = natural_compare(a.name, b.name); c != 0) return c < 0;
    if (a.tag.has_value() != b.tag.has_value()) return a.tag.has_value();
    return compare_paths(a.path, b.path) < 0;
  });
  std::vector<SearchHit> kept;
  std::unordered_set<std::string> seen;
  for (SearchHit& hit : hits) {
    if (kept.size() == kMaxShownSearchHits) break;
    // The set holds its own copy of the path, so the hit can be moved from afterwards.
    if (!seen.insert(hit.path).second) continue;
    kept.push_back(std::move(hit));
  }
  return kept;
}

}  // namespace quorin::fs
