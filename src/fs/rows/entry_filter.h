#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/rows/fuzzy_matcher.h"
#include "fs/rows/name_key_cache.h"
#include "fs/tabs/view_enums.h"

namespace re2 {
class RE2;
}

namespace quorin::fs {

// How a filter text is read (a process-wide setting): 0 plain text matched
// fuzzily, 1 a wildcard pattern, 2 a regular expression.
enum class SearchMode : std::uint8_t { Plain = 0, Wildcard = 1, Regex = 2 };

// Typed patterns are user input run against every name on the UI thread:
// longer ones are refused, and so are expressions whose compiled program
// would be larger than this, so no filter can stall the window.
inline constexpr std::size_t kMaxFilterPatternBytes = 1024;
inline constexpr int kMaxFilterProgramSize = 10000;

// A filter text compiled for matching.
struct CompiledFilter {
  enum class Kind : std::uint8_t { Fuzzy, Wildcard, Regex, Invalid };
  Kind kind = Kind::Invalid;
  FuzzyPattern fuzzy;
  // The text is pure ASCII with a letter, so Chinese names are also tried
  // by the initials of their pinyin readings.
  bool try_pinyin = false;
  std::shared_ptr<const re2::RE2> regex;
};

CompiledFilter compile_filter(std::string_view text, SearchMode mode);

// One entry the filter kept: its index, its fuzzy score (0 in the other
// modes) and the byte offsets in its name of the characters the filter
// matched, ascending.
struct FilterMatch {
  std::uint32_t entry = 0;
  std::uint32_t score = 0;
  std::vector<std::uint32_t> positions;
  bool operator==(const FilterMatch&) const = default;
};

// The entries a compiled filter keeps, in the order the view shows them:
// fuzzy matches by folder placement, then best score, then name; wildcard
// and regular-expression matches in the tab's sort order. `sort_names` are
// the lower-cased names.
std::vector<FilterMatch> match_entries(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                                       SortKey key, bool ascending, FolderPlacement placement,
                                       const CompiledFilter& filter);
// The same, with the names' sort keys taken from (and added to) a listing's
// cache.
std::vector<FilterMatch> match_entries(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                                       NameKeyCache& name_keys, SortKey key, bool ascending,
                                       FolderPlacement placement, const CompiledFilter& filter);

}  // namespace quorin::fs
