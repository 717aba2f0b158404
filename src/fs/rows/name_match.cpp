/*
 * Scores one name against a compiled filter, by regular expression or by fuzzy matching.
 */
#include "fs/rows/name_match.h"

#include <re2/re2.h>

#include <algorithm>
#include <limits>
#include <string>

#include "fs/rows/pinyin.h"

namespace quorin::fs {

std::optional<std::int32_t> name_match_score(const CompiledFilter& filter, std::string_view name,
                                             FuzzyScratch& scratch) {
  switch (filter.kind) {
    case CompiledFilter::Kind::Invalid:
      return std::nullopt;
    case CompiledFilter::Kind::Wildcard:
    case CompiledFilter::Kind::Regex:
      // PartialMatch is unanchored, so a pattern meant for the whole name must carry its own
      // anchors.
      if (!filter.regex || !re2::RE2::PartialMatch(name, *filter.regex)) return std::nullopt;
      return 0;
    case CompiledFilter::Kind::Fuzzy:
      break;
  }
  std::optional<FuzzyMatch> m = fuzzy_match(filter.fuzzy, name, scratch);
  // The initials are tried only after the name itself fails.
  if (!m && filter.try_pinyin) {
    std::string initials;
    if (fold_pinyin_initials(name, initials)) m = fuzzy_match(filter.fuzzy, initials, scratch);
  }
  // Drops the empty match that a pattern without parts yields.
  if (!m || (m->score == 0 && m->positions.empty())) return std::nullopt;
  // Clamped so a huge score cannot turn negative.
  return static_cast<std::int32_t>(std::min<std::uint32_t>(m->score, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace quorin::fs
