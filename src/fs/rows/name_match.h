#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fs/rows/entry_filter.h"
#include "fs/rows/fuzzy_matcher.h"

namespace quorin::fs {

// Whether a compiled filter matches one name, and its score when it does
// (the fuzzy score; 0 for wildcard and regular-expression matches). An
// invalid filter, and a fuzzy pattern without parts, match nothing. The
// scratch buffers are the caller's so a walk allocates them once.
std::optional<std::int32_t> name_match_score(const CompiledFilter& filter, std::string_view name,
                                             FuzzyScratch& scratch);

}  // namespace quorin::fs
