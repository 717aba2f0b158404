/*
 * Keeps two process-wide path lists, hidden storage and network places, each behind its own mutex
 * and paired with an atomic revision counter. A setter cleans the new list, swaps it in if it
 * differs, and only then raises the counter. Lookups compare normalized paths, while the list
 * getters return copies of the paths as they were given.
 */
#include "store/config/path_lists.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

#include "store/settings/setting_path.h"
#include "store/settings/settings_reset_detail.h"
#include "store/settings/settings_table.h"

namespace quorin::store {
namespace {

// `normalized` holds the normalized form of each entry in `paths`; the two must be replaced
// together, or lookups would disagree with the list.
struct PathList {
  std::vector<std::string> paths;
  std::set<std::string> normalized;
};

struct GuardedPathList {
  std::mutex mutex;
  PathList list;
};

GuardedPathList& hidden_storage() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new GuardedPathList();
  return *value;
}

GuardedPathList& network() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new GuardedPathList();
  return *value;
}

// constinit sets both counters before any dynamic initialization runs, so code in static
// constructors can use them.
constinit std::atomic<std::uint64_t> g_hidden_storage_revision{0};
constinit std::atomic<std::uint64_t> g_network_places_revision{0};

PathList clean_path_list(const std::vector<std::string>& paths) {
  PathList out;
  for (const std::string& path : paths) {
    if (path.empty() || out.paths.size() == kMaxPathListEntries) {
      continue;
    }
    // The first spelling wins: a later path that normalizes to the same key is dropped and does
    // not count towards the limit.
    if (out.normalized.insert(normalize_setting_path(path)).second) {
      out.paths.push_back(path);
    }
  }
  return out;
}

bool replace_path_list(GuardedPathList& target, const std::vector<std::string>& paths) {
  // Normalizing happens before the lock is taken, so readers wait only for the comparison and the
  // move.
  PathList cleaned = clean_path_list(paths);
  std::lock_guard lock(target.mutex);
  // Compares spelling and order, not the normalized set, so the same paths in another order count
  // as a change.
  if (cleaned.paths == target.list.paths) {
    return false;
  }
  target.list = std::move(cleaned);
  return true;
}

std::vector<std::string> copy_paths(GuardedPathList& source) {
  std::lock_guard lock(source.mutex);
  return source.list.paths;
}

bool list_contains(GuardedPathList& source, std::string_view path) {
  const std::string key = normalize_setting_path(path);
  std::lock_guard lock(source.mutex);
  return source.list.normalized.contains(key);
}

}  // namespace

bool set_hidden_storage(const std::vector<std::string>& paths) {
  if (!replace_path_list(hidden_storage(), paths)) {
    return false;
  }
  // Raised after the new list is in place. A caller that reads the revision first and the list
  // second can at worst pair a newer list with an older number, and then reloads once more than
  // needed.
  g_hidden_storage_revision.fetch_add(1);
  return true;
}

std::vector<std::string> hidden_storage_list() { return copy_paths(hidden_storage()); }

bool is_hidden_storage(std::string_view path) { return list_contains(hidden_storage(), path); }

// In visibility mode 2 nothing counts as hidden, and the list is not even locked.
bool hides_storage(std::string_view path) { return visibility_mode() != 2 && is_hidden_storage(path); }

std::uint64_t hidden_storage_revision() { return g_hidden_storage_revision.load(); }

bool set_network_places(const std::vector<std::string>& paths) {
  if (!replace_path_list(network(), paths)) {
    return false;
  }
  g_network_places_revision.fetch_add(1);
  return true;
}

std::uint64_t network_places_revision() { return g_network_places_revision.load(); }

std::vector<std::string> network_places() { return copy_paths(network()); }

bool is_network_place(std::string_view path) { return list_contains(network(), path); }

namespace detail {
void reset_path_lists() {
  // The locks are taken one after the other, never both at once, so no lock order has to be kept.
  for (GuardedPathList* list : {&hidden_storage(), &network()}) {
    std::lock_guard lock(list->mutex);
    list->list = {};
  }
  g_hidden_storage_revision.store(0);
  g_network_places_revision.store(0);
}
}  // namespace detail

}  // namespace quorin::store
