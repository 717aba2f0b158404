#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/activity/activity_entry.h"

namespace quorin::store {

// activity.ini: "schema = 1", then one "[a]" block per entry, newest first.
// Labels and paths are written escaped (escape_field), so no name can break
// the line structure and every name reads back as it was.
std::string activity_log_text(std::span<const ActivityEntry> entries);

struct LoadedActivity {
  std::vector<ActivityEntry> entries;  // file order (newest first), ids 0, 1, …
  std::uint64_t next_id = 0;
};

// Reads the file's text, keeping the first `capacity` valid blocks. Unknown
// keys, unparsable values and blocks without a known kind never fail the read.
LoadedActivity read_activity_log(std::string_view text, std::size_t capacity);

}  // namespace quorin::store
