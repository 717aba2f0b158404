/*
 * Carries out a batch of renames and moves the path tags along with each step. Independent pairs
 * are renamed directly, in order. When a target is also a source, all pairs take two passes
 * through temporary names, so no pair is blocked by a source that has yet to move. One failed pair
 * does not stop the rest.
 */
#include "ops/naming/apply_renames.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "ops/naming/rename_no_replace.h"
#include "ops/naming/sibling_name.h"
#include "store/settings/path_tags.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

constexpr int kLastTemporaryNumber = 9999;

std::optional<sfs::path> free_temporary(const sfs::path& source, std::size_t index) {
  const sfs::path parent = source.parent_path();
  if (parent.empty()) return std::nullopt;
  for (int k = 0; k <= kLastTemporaryNumber; ++k) {
    // The pair at index 1 tries "~quorin-rename-1-0.tmp" first, then "~quorin-rename-1-1.tmp", in
    // the source's own folder.
    sfs::path candidate = parent / ("~quorin-rename-" + std::to_string(index) + "-" + std::to_string(k) + ".tmp");
    if (!path_exists(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

RenamesDone apply_renames(const std::vector<RenamePair>& pairs) {
  RenamesDone result;
  std::set<sfs::path> sources;
  for (const auto& pair : pairs) sources.insert(pair.first);
  // For a to b and b to a, both targets are in the set; renamed directly, the first would find b
  // still taken.
  const bool chained = std::ranges::any_of(pairs, [&](const RenamePair& pair) { return sources.contains(pair.second); });

  if (!chained) {
    for (const auto& pair : pairs) {
      // A change of letter case on a volume that ignores case renames the
      // item onto itself.
      if (rename_onto(pair.first, pair.second)) {
        store::move_path_tags(pair.first.string(), pair.second.string());
        result.done.push_back(pair);
      } else {
        ++result.failures;
      }
    }
  } else {
    std::vector<std::pair<sfs::path, const RenamePair*>> parked;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const std::optional<sfs::path> temporary = free_temporary(pairs[i].first, i);
      // The name was free when checked, but may be taken since, so the rename itself must also
      // refuse to replace. A pair that fails here keeps its old name and skips the second pass.
      if (!temporary || !rename_no_replace(pairs[i].first, *temporary)) {
        ++result.failures;
        continue;
      }
      // Tags follow each step, so in a swap neither side's tags land on
      // the other before it has moved away.
      store::move_path_tags(pairs[i].first.string(), temporary->string());
      parked.emplace_back(*temporary, &pairs[i]);
    }
    // Starts once the first pass is over, when each parked source has left its old name free.
    for (const auto& [temporary, pair] : parked) {
      if (rename_no_replace(temporary, pair->second)) {
        store::move_path_tags(temporary.string(), pair->second.string());
        result.done.push_back(*pair);
      } else {
        ++result.failures;
      }
    }
  }
  return result;
}

}  // namespace quorin::ops
