/*
 * Keeps two process-wide counts that bound prefetch decodes: one atomic counter for picture and
 * PDF slots, and one mutex-guarded count per plug-in id. The scheduler takes from them and decode
 * threads give back, so both sides may run at once.
 */
#include "preview/requests/decode_slots.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace quorin::preview {

namespace {

std::atomic<unsigned> g_prefetch_in_flight{0};

struct LeaseMap {
  std::mutex mutex;
  std::map<std::string, unsigned, std::less<>> counts;
};
LeaseMap& leases() {
  static LeaseMap map;
  return map;
}

unsigned read_parallelism() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 4;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<unsigned>(count) : 4;
}

}  // namespace

unsigned available_parallelism() {
  static const unsigned parallelism = read_parallelism();
  return parallelism;
}

// With 16 processors, level 2 gives 6; with 4 processors it gives 4; a single processor still gets
// 2.
unsigned prefetch_limit(unsigned parallelism, std::uint8_t cache_level) {
  const unsigned by_level = cache_level == 0 ? 2 : cache_level == 1 ? 4 : cache_level == 2 ? 6 : 4;
  return std::max(2U, std::min(parallelism, by_level));
}

bool try_take_prefetch_slot(unsigned limit) {
  unsigned seen = g_prefetch_in_flight.load();
  // A failed exchange reloads `seen`, so the limit is tested again against the current count
  // before the next try.
  while (seen < limit) {
    if (g_prefetch_in_flight.compare_exchange_weak(seen, seen + 1)) return true;
  }
  return false;
}

// Call once per successful take: the counter is unsigned and has no floor here.
void release_prefetch_slot() { g_prefetch_in_flight.fetch_sub(1); }
unsigned prefetch_in_flight() { return g_prefetch_in_flight.load(); }

bool try_take_plugin_lease(const std::string& plugin_id) {
  LeaseMap& map = leases();
  std::lock_guard lock(map.mutex);
  unsigned& count = map.counts[plugin_id];
  if (count >= kPluginLeaseLimit) return false;
  ++count;
  return true;
}

void release_plugin_lease(std::string_view plugin_id) {
  LeaseMap& map = leases();
  std::lock_guard lock(map.mutex);
  const auto it = map.counts.find(plugin_id);
  // An unknown id or a count of zero is ignored, which keeps the unsigned count from wrapping.
  if (it != map.counts.end() && it->second > 0) --it->second;
}

unsigned plugin_leases(std::string_view plugin_id) {
  LeaseMap& map = leases();
  std::lock_guard lock(map.mutex);
  const auto it = map.counts.find(plugin_id);
  return it == map.counts.end() ? 0 : it->second;
}

}  // namespace quorin::preview
