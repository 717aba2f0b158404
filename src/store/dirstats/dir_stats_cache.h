#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "store/dirstats/dir_stats.h"

namespace quorin::store {

// The process-wide folder-statistics cache: one record per folder path,
// behind one lock, with the folder-statistics policy key it was last aligned
// with. It only ever holds the results of complete walks, so every record
// read back from dirstats.ini is rightly complete.

// Every record, copied under the lock (in no particular order).
std::vector<DirStatsRecord> dir_stats_records();
std::size_t dir_stats_count();

// The statistics of these paths, looked up under one lock; none where the
// cache holds no record.
std::vector<std::optional<DirStats>> find_dir_stats(std::span<const std::string_view> paths);

// When the statistics of the folder were stored: the time of its last
// complete walk; none when the cache holds no record for it.
std::optional<base::FileTime> dir_stats_stored_at(std::string_view path);

// Drops the records of these paths (found stale by a reader).
void remove_dir_stats(std::span<const std::string> paths);

// Puts each record in, in order, when the cache holds no record for its path
// yet (the first record for a path wins; what is there stays). Returns how
// many went in.
std::size_t insert_absent_dir_stats(std::vector<DirStatsRecord> records);

// Results of walks, stored now: a new path is added, a known one takes the
// new statistics and time. The policy check runs first; the results of
// walks that did not run to their end are never stored.
void store_dir_stats(std::span<const DirStats> results, const base::Clock& clock = base::system_clock());

// The policy key (dir_stats_policy_key) the cache holds records for.
std::uint64_t dir_stats_cache_policy_key();
void set_dir_stats_cache_policy_key(std::uint64_t key);

// Empties the cache when the hidden-item policy changed since the last check
// (or since set_dir_stats_cache_policy_key); reports whether it did.
bool reset_dir_stats_on_policy_change();

// Tests: an empty cache with policy key 0.
void reset_dir_stats_cache_for_tests();

}  // namespace quorin::store
