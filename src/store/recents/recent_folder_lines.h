#pragma once

// The recent-folder run of config.ini: one `recent` line per folder in rank
// order, "score last-visit path", the score with four decimals (builds
// before wrote the shortest decimal that reads back to it; the reader takes
// any decimal) and the path escaped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/recents/recent_folders.h"

namespace quorin::store {

// None unless the score is a finite number, the last visit an unsigned
// 64-bit number and a path follows (split at single blanks, so the path
// keeps its own).
std::optional<RecentFolder> parse_recent_line(std::string_view value);

// A blank line, the comment and the lines; empty for an empty list.
std::string recent_folder_section(const std::vector<RecentFolder>& folders);

// The list a file's lines make: the first 100 folders whose path is not
// empty and not seen before, a score that is not a positive finite number
// taken as 1, in rank order.
std::vector<RecentFolder> recent_folders_from_lines(const std::vector<RecentFolder>& lines);

}  // namespace quorin::store
