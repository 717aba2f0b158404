#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/rows/entry_filter.h"

namespace quorin::fs {

// A query for the system's name index: the name patterns (all required, as
// typed, "*" and "?" wildcards, compared without regard to case) and the
// query's text as the diagnostics show it.
struct IndexQuery {
  std::vector<std::string> patterns{};
  std::string text{};
};

// One clause's text: kMDItemFSName == "<pattern>"c.
std::string spotlight_name_clause(std::string_view pattern);
// The patterns of a plain text: every word of 2 or more characters without
// a double quote or backslash, wrapped in "*".
std::vector<std::string> spotlight_word_clauses(std::string_view query);
// The patterns of a wildcard text (none when it holds a quote or backslash).
std::vector<std::string> spotlight_piece_clauses(std::string_view query);
// The query for a search text in a mode; none when the index is not to be
// asked (regular expressions, no usable word or piece).
std::optional<IndexQuery> index_query_for(std::string_view query, SearchMode mode);

// The pattern as a glob of the locate tool: "[" and "]" stand for
// themselves, and a pattern without wildcards matches the whole name (the
// tool would otherwise look for it anywhere in the name).
std::string locate_glob(std::string_view pattern);

// Whether `path` is `folder` or lies below it, component by component:
// "/a" covers "/a/b" but not "/ab".
bool path_at_or_below(std::string_view path, std::string_view folder);

// At most 64 top-most folders of `roots`, in order; folders inside another
// listed one are left out.
std::vector<std::string> index_scope(const std::vector<std::string>& roots);

}  // namespace quorin::fs
