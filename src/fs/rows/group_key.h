#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "base/clock.h"
#include "fs/listing/dir_entry.h"
#include "fs/tabs/view_enums.h"
#include "fs/rows/view_row.h"

namespace quorin::fs {

// The local calendar day of an instant, counted from 1970-01-01, in the UTC
// offset in force at that instant (so a time across a daylight-saving change
// lands on the day its own clock showed). None when the time cannot be
// converted.
std::optional<std::int64_t> local_day_number(std::int64_t unix_seconds);

// Today's local day number by the given clock.
std::int64_t local_today(const base::Clock& clock);

// The group an entry belongs to under a grouping; `today` is the current
// local day number. Meaningless for GroupBy::None.
GroupKey group_key_for(const DirEntry& entry, GroupBy group_by, std::int64_t today);

// Folders first, Other last, whatever the direction; keyed groups between
// them in their own order, which a descending direction reverses.
std::strong_ordering compare_group_keys(const GroupKey& a, const GroupKey& b, bool ascending);

}  // namespace quorin::fs
