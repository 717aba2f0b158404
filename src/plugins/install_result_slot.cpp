/*
 * Hands install results and a page-changed flag from other threads to the UI. Each is stored first
 * and the UI woken second, so a woken UI finds it; several raises before a take count as one.
 */
#include "plugins/install_result_slot.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "ops/ui_wake.h"

namespace quorin::plugins {

namespace {

struct Slot {
  std::mutex mutex;
  std::optional<PluginInstallResult> result;
};

Slot& slot() {
  // Never deleted, so a thread still posting while the process exits does not meet a destroyed
  // mutex.
  static auto* s = new Slot;
  return *s;
}

std::atomic<bool> g_page_changed{false};

}  // namespace

void post_plugin_install_result(PluginInstallResult result) {
  {
    std::lock_guard lock(slot().mutex);
    slot().result = std::move(result);
  }
  ops::wake_ui();
}

std::optional<PluginInstallResult> take_plugin_install_result() {
  std::lock_guard lock(slot().mutex);
  return std::exchange(slot().result, std::nullopt);
}

void raise_plugins_page_changed() {
  g_page_changed.store(true, std::memory_order_release);
  ops::wake_ui();
}

bool take_plugins_page_changed() { return g_page_changed.exchange(false, std::memory_order_acq_rel); }

}  // namespace quorin::plugins
