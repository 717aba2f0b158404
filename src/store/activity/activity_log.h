#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/activity/activity_entry.h"

namespace quorin::store {

// The history of what the user did, newest first. Never longer than the
// capacity the activity_retain setting gives.
struct ActivityLog {
  std::deque<ActivityEntry> entries;
  std::uint64_t revision = 0;  // rises with every change that should reach the file
  std::uint64_t next_id = 0;
};

// Pure operations on one log value.
const ActivityEntry* find_activity_entry(const ActivityLog& log, std::uint64_t id);
// Removes every entry; true (and revision + 1) when there were any.
bool clear_activity_log(ActivityLog& log);
// Drops the oldest entries beyond `capacity`; true (and revision + 1) when any went.
bool trim_activity_log(ActivityLog& log, std::size_t capacity);

// The process-wide log, behind a reader-writer lock, empty until loaded.

// Replaces the log by the content of activity.ini (empty when the file is
// absent or unreadable), at revision 0, and starts following the capacity.
void load_activity_log();

// Puts a new entry at the front under the next id and trims to the current
// capacity; with capacity 0 it empties the log instead and records nothing.
// Marks the store dirty when the log changed. The entry's id is the result.
std::optional<std::uint64_t> add_activity_entry(ActivityEntry entry);

// Marks by id; each reports whether the entry changed.
bool mark_activity_entry_seen(std::uint64_t id);
bool mark_activity_entry_undone(std::uint64_t id);
// Marks every entry seen; true, with one revision step and the log to be
// saved, whenever the log holds entries (all seen already included).
bool mark_all_activity_entries_seen();
void clear_activity_history();

// Copies for readers.
std::vector<ActivityEntry> activity_entries();
// Lets `read` look at the log under the read lock, without copying it.
void view_activity_log(const std::function<void(const ActivityLog&)>& read);
std::optional<ActivityEntry> activity_entry(std::uint64_t id);
std::uint64_t activity_revision();
bool activity_dirty();

// Writes activity.ini when something changed since the last save. The flag
// is cleared before the text is built, so a change made meanwhile is saved by
// the next call; a failed write sets it again, so the next call retries, and
// is logged to the exit log.
std::expected<void, std::string> save_activity();

// Tests: an empty log, clean, and not following the capacity.
void reset_activity_log_for_tests();
// Tests and benchmarks: the log holds exactly these entries (newest first,
// ids as given), beyond any capacity, and its revision moves on.
void replace_activity_log_for_tests(std::deque<ActivityEntry> entries);

}  // namespace quorin::store
