/*
 * Keeps folder statistics in one process-wide map guarded by a mutex, with the policy key beside
 * it as an atomic that is read and set without the lock. Walk results enter through
 * store_dir_stats, which first empties the map if the policy moved on; records from disk enter
 * through insert_absent_dir_stats and never replace what is there. Readers get copies, so nothing
 * they hold points into the map.
 */
#include "store/dirstats/dir_stats_cache.h"

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

#include "store/settings/hide_rules.h"

namespace quorin::store {
namespace {

struct Cache {
  std::mutex mutex;
  std::unordered_map<std::string, DirStatsRecord> records;
  std::atomic<std::uint64_t> policy_key{0};
};

Cache& cache() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new Cache();
  return *value;
}

}  // namespace

std::vector<DirStatsRecord> dir_stats_records() {
  Cache& c = cache();
  std::vector<DirStatsRecord> out;
  std::lock_guard lock(c.mutex);
  out.reserve(c.records.size());
  for (const auto& [path, record] : c.records) out.push_back(record);
  return out;
}

std::size_t dir_stats_count() {
  Cache& c = cache();
  std::lock_guard lock(c.mutex);
  return c.records.size();
}

std::vector<std::optional<DirStats>> find_dir_stats(std::span<const std::string_view> paths) {
  Cache& c = cache();
  std::vector<std::optional<DirStats>> out;
  // The result has one slot per path, in the order asked, so callers can match the two by index.
  out.reserve(paths.size());
  std::lock_guard lock(c.mutex);
  for (const std::string_view path : paths) {
    const auto it = c.records.find(std::string(path));
    out.push_back(it == c.records.end() ? std::nullopt : std::optional<DirStats>(it->second.stats));
  }
  return out;
}

std::optional<base::FileTime> dir_stats_stored_at(std::string_view path) {
  Cache& c = cache();
  std::lock_guard lock(c.mutex);
  const auto it = c.records.find(std::string(path));
  if (it == c.records.end()) return std::nullopt;
  return it->second.stored;
}

void remove_dir_stats(std::span<const std::string> paths) {
  Cache& c = cache();
  std::lock_guard lock(c.mutex);
  for (const std::string& path : paths) c.records.erase(path);
}

std::size_t insert_absent_dir_stats(std::vector<DirStatsRecord> records) {
  Cache& c = cache();
  std::size_t inserted = 0;
  std::lock_guard lock(c.mutex);
  c.records.reserve(c.records.size() + records.size());
  for (DirStatsRecord& record : records) {
    // The path is copied because the record that owns it is moved in the same call; try_emplace
    // leaves the record alone when the key exists.
    std::string path = record.stats.path;
    if (c.records.try_emplace(std::move(path), std::move(record)).second) ++inserted;
  }
  return inserted;
}

void store_dir_stats(std::span<const DirStats> results, const base::Clock& clock) {
  if (results.empty()) return;
  // This must come before the lock below: it takes the same mutex, which is not recursive, so
  // calling it under the lock would deadlock.
  reset_dir_stats_on_policy_change();
  // Read once, so all results of one call carry the same stored time.
  const base::FileTime now = base::file_time_of(clock.wall_now());
  Cache& c = cache();
  std::lock_guard lock(c.mutex);
  for (const DirStats& stats : results) {
    // dirstats.ini keeps no completeness flag; a partial count must never
    // come back from it as the folder's size.
    if (!stats.complete) continue;
    c.records.insert_or_assign(stats.path, DirStatsRecord{.stats = stats, .stored = now});
  }
}

std::uint64_t dir_stats_cache_policy_key() { return cache().policy_key.load(); }

void set_dir_stats_cache_policy_key(std::uint64_t key) { cache().policy_key.store(key); }

bool reset_dir_stats_on_policy_change() {
  Cache& c = cache();
  const std::uint64_t current = dir_stats_policy_key();
  // The exchange compares and updates in one step, so of several threads that notice the same
  // change only one gets the old key and clears the map.
  if (c.policy_key.exchange(current) == current) return false;
  std::lock_guard lock(c.mutex);
  c.records.clear();
  return true;
}

void reset_dir_stats_cache_for_tests() {
  Cache& c = cache();
  std::lock_guard lock(c.mutex);
  c.records.clear();
  c.policy_key.store(0);
}

}  // namespace quorin::store
