/*
 * Keeps the history level, maps it to an entry count and tells one registered listener when that
 * count changes.
 */
#include "store/activity/activity_retain.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "store/settings/scalar_setting.h"
#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

// Indexed by the level itself, so a wider level range needs more elements here.
constexpr std::array<std::size_t, 4> kCapacityOfLevel = {0, 50, 200, 1000};

constinit ScalarSetting<std::uint8_t> g_level{2, at_most<std::uint8_t, 3>};

struct ListenerSlot {
  std::mutex mutex;
  ActivityCapacityListener listener;
};

ListenerSlot& listener_slot() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new ListenerSlot();
  return *value;
}

}  // namespace

std::uint8_t activity_retain() { return g_level(); }

std::size_t activity_capacity() { return kCapacityOfLevel[g_level()]; }

bool set_activity_retain(std::uint8_t level) {
  const std::size_t before = activity_capacity();
  const bool changed = g_level.set(level);
  const std::size_t after = activity_capacity();
  if (after != before) {
    // The listener is copied under the mutex and called after its release, so it may itself
    // replace the listener without deadlock. Going from level 2 to 3 calls it with 1000.
    ActivityCapacityListener listener;
    {
      ListenerSlot& slot = listener_slot();
      std::lock_guard lock(slot.mutex);
      listener = slot.listener;
    }
    // Calling an empty std::function would throw.
    if (listener) {
      listener(after);
    }
  }
  return changed;
}

void set_activity_capacity_listener(ActivityCapacityListener listener) {
  ListenerSlot& slot = listener_slot();
  std::lock_guard lock(slot.mutex);
  slot.listener = std::move(listener);
}

namespace detail {
// The listener is dropped without being called, so a log in memory is not trimmed.
void reset_activity_retain() {
  g_level.reset();
  set_activity_capacity_listener({});
}
}  // namespace detail

}  // namespace quorin::store
