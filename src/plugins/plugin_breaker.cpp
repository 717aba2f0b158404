/*
 * Counts consecutive failures per plug-in and disables a plug-in that reaches the threshold.
 * Counts and tripped ids share one lock, while notices for the UI wait under another until they
 * are taken. The follow-up work of a trip, from the rescan to the UI wake, runs after the
 * breaker's lock is released.
 */
#include "plugins/plugin_breaker.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include "base/exit_log.h"
#include "ops/jobs/ui_wake.h"
#include "plugins/plugin_registry.h"
#include "store/settings/settings_signals.h"

namespace quorin::plugins {

namespace {

struct Breaker {
  std::mutex mutex;
  std::unordered_map<std::string, std::uint32_t> failures;
  std::unordered_set<std::string> tripped;
};

struct TripNotices {
  std::mutex mutex;
  std::vector<std::string> names;
};

Breaker& breaker() {
  // Never destroyed, so detached threads can still use it while the process exits.
  static auto* b = new Breaker;
  return *b;
}

TripNotices& notices() {
  static auto* n = new TripNotices;
  return *n;
}

std::string display_name(std::string_view id) {
  // A plug-in that is no longer installed is shown by its id.
  if (const auto plugin = installed_plugin(id)) return plugin->manifest.name;
  return std::string(id);
}

}  // namespace

bool is_tripped(std::string_view id) {
  Breaker& b = breaker();
  std::lock_guard lock(b.mutex);
  return b.tripped.contains(std::string(id));
}

std::unordered_set<std::string> tripped_plugins() {
  Breaker& b = breaker();
  std::lock_guard lock(b.mutex);
  return b.tripped;
}

void record_plugin_failure(std::string_view id) {
  {
    Breaker& b = breaker();
    std::lock_guard lock(b.mutex);
    const std::uint32_t count = ++b.failures[std::string(id)];
    // With a threshold of 2, the first failure returns here and the second goes on. A third
    // returns again because the id is already in the set, so a trip is announced once.
    if (count < kTripThreshold || !b.tripped.insert(std::string(id)).second) return;
  }
  base::diag_log("[plugins] 熔断：" + std::string(id) + " 连续 " + std::to_string(kTripThreshold) +
                 " 次崩溃/超时，本次运行内禁用");
  rescan_plugins();
  store::mark_settings_changed();
  {
    TripNotices& n = notices();
    std::lock_guard lock(n.mutex);
    n.names.push_back(display_name(id));
  }
  ops::wake_ui();
}

void reset_plugin_failures(std::string_view id) {
  Breaker& b = breaker();
  std::lock_guard lock(b.mutex);
  // Leaves the tripped set alone: a late success does not enable a tripped plug-in again.
  b.failures.erase(std::string(id));
}

void clear_plugin_trip(std::string_view id) {
  Breaker& b = breaker();
  std::lock_guard lock(b.mutex);
  b.failures.erase(std::string(id));
  b.tripped.erase(std::string(id));
}

std::uint32_t plugin_failures(std::string_view id) {
  Breaker& b = breaker();
  std::lock_guard lock(b.mutex);
  const auto it = b.failures.find(std::string(id));
  return it == b.failures.end() ? 0 : it->second;
}

std::vector<std::string> take_trip_notices() {
  TripNotices& n = notices();
  std::lock_guard lock(n.mutex);
  // Hands over the names and leaves an empty list, so each notice is given out once.
  return std::exchange(n.names, {});
}

void reset_breaker_for_tests() {
  {
    Breaker& b = breaker();
    std::lock_guard lock(b.mutex);
    b.failures.clear();
    b.tripped.clear();
  }
  TripNotices& n = notices();
  std::lock_guard lock(n.mutex);
  n.names.clear();
}

}  // namespace quorin::plugins
