/*
 * Holds one in-memory copy of the hide rules and the hidden storage list, for undoing the last
 * change to them. Saving copies both lists, runs the caller's change and then stores the copy;
 * restoring empties the slot and writes the copy back. The mutex guards only the slot, so neither
 * the change nor the setters run while it is held.
 */
#include "store/page_reset/visibility_undo_slot.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/config/path_lists.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_reset_detail.h"
#include "store/settings/settings_signals.h"

namespace quorin::store {
namespace {

struct VisibilitySnapshot {
  std::vector<HideRule> rules;
  std::vector<std::string> hidden_storage;
};

struct VisibilityUndoSlot {
  std::mutex mutex;
  std::optional<VisibilitySnapshot> saved;
};

VisibilityUndoSlot& visibility_undo() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new VisibilityUndoSlot();
  return *value;
}

// Puts the new value in and takes the old one out under one lock, so two concurrent restores
// cannot both get the same snapshot.
std::optional<VisibilitySnapshot> exchange_saved(std::optional<VisibilitySnapshot> value) {
  std::lock_guard lock(visibility_undo().mutex);
  return std::exchange(visibility_undo().saved, std::move(value));
}

}  // namespace

bool save_visibility_snapshot(const std::function<bool()>& change) {
  VisibilitySnapshot before{hide_rules(), hidden_storage_list()};
  if (!change()) return false;
  exchange_saved(std::move(before));
  return true;
}

bool restore_visibility_snapshot() {
  const std::optional<VisibilitySnapshot> saved = exchange_saved(std::nullopt);
  if (!saved) return false;
  // Both setters are called before their results are combined; calling them inside the || would
  // skip the storage list whenever the rules had changed.
  const bool rules_changed = set_hide_rules(saved->rules);
  const bool storage_changed = set_hidden_storage(saved->hidden_storage);
  if (rules_changed || storage_changed) mark_settings_changed();
  return true;
}

namespace detail {
void reset_visibility_undo_slot() { exchange_saved(std::nullopt); }
}  // namespace detail

}  // namespace quorin::store
