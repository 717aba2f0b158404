#include "plugins/plugin_clock.h"

#include <atomic>
#include <thread>

namespace quorin::plugins {

namespace {
std::atomic<const base::Clock*> g_clock{nullptr};
}  // namespace

const base::Clock& plugin_clock() {
  const base::Clock* clock = g_clock.load();
  if (clock != nullptr) return *clock;
  // Never destroyed: reaper threads still wait on it while the process exits.
  static const auto* system = new base::SystemClock;
  return *system;
}

void set_plugin_clock_for_tests(const base::Clock* clock) { g_clock.store(clock); }

bool wait_until(base::SteadyTime deadline, const std::function<bool()>& done) {
  while (!done()) {
    if (plugin_clock().now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace quorin::plugins
