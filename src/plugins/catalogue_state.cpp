/*
 * Holds the plug-in catalogue's process-wide state: entries and status, download progress, the
 * plug-in being installed and the hook that wakes the UI. Worker threads write it and the page
 * reads copies. Notifying sets a flag and then calls the hook; the reader collects the flag with
 * take_plugin_page_changed.
 */
#include "plugins/catalogue_state.h"

#include <atomic>
#include <mutex>

namespace quorin::plugins {

namespace {

// Three separate mutexes guard the catalogue, the install mark and the hook; no function here
// holds two at once.
struct CatalogState {
  std::mutex mutex;
  std::vector<CatalogEntry> entries;
  CatalogStatus status = CatalogStatus::NotFetched;
  std::atomic<std::uint8_t> percentage{0};
  std::atomic<bool> page_changed{false};
  std::mutex installing_mutex;
  std::optional<std::string> installing;
  std::mutex wake_mutex;
  std::function<void()> wake;
};

CatalogState& state() {
  // Never destroyed: install and fetch threads may still use it while the
  // process exits.
  static auto* s = new CatalogState();
  return *s;
}

}  // namespace

std::vector<CatalogEntry> catalog_snapshot() {
  std::lock_guard lock(state().mutex);
  return state().entries;
}

CatalogStatus catalog_status() {
  std::lock_guard lock(state().mutex);
  return state().status;
}

void set_catalog_status(CatalogStatus status) {
  std::lock_guard lock(state().mutex);
  state().status = status;
}

// Both change under one lock. The getters lock separately, though, so a publish can fall between
// reading the status and the entries.
void publish_catalog(std::vector<CatalogEntry> entries, CatalogStatus status) {
  std::lock_guard lock(state().mutex);
  state().entries = std::move(entries);
  state().status = status;
}

std::uint8_t download_percentage() { return state().percentage.load(); }

// True only when the value changed, so a caller can skip needless redraws.
bool set_download_percentage(std::uint8_t percentage) { return state().percentage.exchange(percentage) != percentage; }

std::optional<std::string> installing_plugin() {
  std::lock_guard lock(state().installing_mutex);
  return state().installing;
}

// Test and set share one lock, so of two threads only one gets true. The mark stays until
// clear_installing.
bool try_mark_installing(const std::string& id) {
  std::lock_guard lock(state().installing_mutex);
  if (state().installing) return false;
  state().installing = id;
  return true;
}

void clear_installing() {
  std::lock_guard lock(state().installing_mutex);
  state().installing.reset();
}

void set_plugin_wake_hook(std::function<void()> wake) {
  std::lock_guard lock(state().wake_mutex);
  state().wake = std::move(wake);
}

void notify_plugin_page() {
  // Set before the wake, so that the woken reader finds it.
  state().page_changed.store(true);
  wake_plugin_ui();
}

void wake_plugin_ui() {
  std::function<void()> wake;
  {
    std::lock_guard lock(state().wake_mutex);
    // Copied so that the hook runs without the lock and may itself replace the hook without
    // deadlock.
    wake = state().wake;
  }
  if (wake) wake();
}

// Reads and clears in one step; several notifications before a call collapse into a single true.
bool take_plugin_page_changed() { return state().page_changed.exchange(false); }

void reset_catalog_state_for_tests() {
  publish_catalog({}, CatalogStatus::NotFetched);
  state().percentage.store(0);
  state().page_changed.store(false);
  clear_installing();
  set_plugin_wake_hook({});
}

}  // namespace quorin::plugins
