#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/activity/activity_entry.h"

namespace quorin::ui {

// The sentence an activity entry shows in the panel, in the current
// language ("Pasted 3 items", "Paste failed", "Tagged 2 items with "Red"").
std::string activity_entry_text(const store::ActivityEntry& entry);

// ok when it worked without a part failing, partial when some failed,
// failed when nothing worked.
std::string pick_by_outcome(bool succeeded, bool partial, std::string ok, std::string partial_text,
                            std::string failed);

// The non-empty pieces of a path split at "/" (on this system "\" is an
// ordinary byte of a name).
std::vector<std::string_view> path_components(std::string_view path);

// The first component, "…" and the last k components (k at least 1, at most
// the count less 2), joined with "/"; paths too short to shorten come back
// unchanged.
std::string shorten_path(std::string_view path, std::size_t k);

// "09:05": the hour and minute of a time already in local seconds.
std::string format_clock_time(std::int64_t seconds);

// Unix seconds plus the local zone's offset from UTC at that instant (as
// localtime_r gives it); unchanged when the system cannot tell the offset.
std::int64_t to_local_time(std::int64_t unix_seconds);

// The local day number of a Unix time: local seconds / 86,400 rounded down.
std::int64_t local_day(std::int64_t unix_seconds);

}  // namespace quorin::ui
