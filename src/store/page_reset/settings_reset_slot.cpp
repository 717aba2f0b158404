/*
 * Keeps at most one settings snapshot in memory behind a mutex, together with the activity entry
 * it belongs to. A reset parks its snapshot here, and an undo checks entry and page, moves the
 * snapshot out and hands it to restore_settings_snapshot. The lock covers only the slot: writing
 * the values back and marking the entry happen after it is released.
 */
#include "store/page_reset/settings_reset_slot.h"

#include <mutex>
#include <utility>

#include "store/activity/activity_log.h"
#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

struct Parked {
  SettingsSnapshot snapshot;
  std::uint64_t entry = 0;
};

struct ParkedResetSlot {
  std::mutex mutex;
  std::optional<Parked> parked;
};

ParkedResetSlot& parked_reset() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new ParkedResetSlot();
  return *value;
}

bool holds(const std::optional<Parked>& parked, std::uint64_t entry, std::string_view page_key) {
  return parked && parked->entry == entry && settings_snapshot_page_key(parked->snapshot) == page_key;
}

}  // namespace

void park_settings_reset(SettingsSnapshot snapshot, std::uint64_t entry) {
  // Declared outside the locked block so that the replaced snapshot is destroyed after the mutex
  // is released.
  std::optional<Parked> released;
  {
    std::lock_guard lock(parked_reset().mutex);
    released = std::exchange(parked_reset().parked, Parked{std::move(snapshot), entry});
  }
}

void release_settings_reset() {
  std::optional<Parked> released;
  {
    std::lock_guard lock(parked_reset().mutex);
    released = std::exchange(parked_reset().parked, std::nullopt);
  }
}

bool settings_reset_undo_offered(std::uint64_t entry, std::string_view page_key) {
  std::lock_guard lock(parked_reset().mutex);
  return holds(parked_reset().parked, entry, page_key);
}

bool undo_settings_reset(std::uint64_t entry, std::string_view page_key) {
  std::optional<Parked> taken;
  {
    std::lock_guard lock(parked_reset().mutex);
    // The check and the removal share one lock, so of two threads undoing the same entry only one
    // gets the snapshot.
    if (!holds(parked_reset().parked, entry, page_key)) return false;
    taken = std::exchange(parked_reset().parked, std::nullopt);
  }
  // The result is not used: the entry is marked undone even when the live values already matched
  // the snapshot.
  restore_settings_snapshot(taken->snapshot);
  mark_activity_entry_undone(entry);
  return true;
}

namespace detail {
void reset_settings_reset_slots() { release_settings_reset(); }
}  // namespace detail

}  // namespace quorin::store
