/*
 * Walks both normalised paths in step until the outer one ends.
 */
#include "ops/path_within.h"

namespace quorin::ops {

bool path_within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  const std::filesystem::path a = inner.lexically_normal();
  const std::filesystem::path b = outer.lexically_normal();
  auto ai = a.begin();
  for (auto bi = b.begin(); bi != b.end(); ++bi) {
    if (bi->empty()) continue;  // a trailing separator
    // If inner ends first it is an ancestor: "/a" is not within "/a/b".
    if (ai == a.end() || *ai != *bi) return false;
    ++ai;
  }
  return true;
}

}  // namespace quorin::ops
