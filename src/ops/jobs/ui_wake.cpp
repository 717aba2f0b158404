/*
 * Stores the callback that wakes the UI and lets any thread call it.
 */
#include "ops/jobs/ui_wake.h"

#include <mutex>

namespace quorin::ops {
namespace {

struct WakeSlot {
  std::mutex mutex;
  std::function<void()> wake;
};

WakeSlot& wake_slot() {
  static WakeSlot value;
  return value;
}

}  // namespace

void set_wake_ui(std::function<void()> wake) {
  WakeSlot& slot = wake_slot();
  std::lock_guard lock(slot.mutex);
  slot.wake = std::move(wake);
}

void wake_ui() {
  std::function<void()> wake;
  {
    WakeSlot& slot = wake_slot();
    std::lock_guard lock(slot.mutex);
    // Copied so the call runs without the lock: a callback that itself calls set_wake_ui would
    // otherwise deadlock, and a slow one would hold up other threads.
    wake = slot.wake;
  }
  if (wake) wake();
}

}  // namespace quorin::ops
