#pragma once

#include <functional>

namespace quorin::store {

// The undo of a context-menu action that changed the hide rules or the
// hidden storage: one process-wide slot holding a copy of both lists from
// before the change. A newer save replaces it.

// Runs `change`, such an action, and when it reports that it changed the
// lists fills the slot with both lists as they were before it ran. A change
// that changed nothing leaves the slot to the change before it. Returns
// what `change` returned.
bool save_visibility_snapshot(const std::function<bool()>& change);

// Takes the copy out of the slot and writes both lists back through their
// setters; true when the slot held one (the settings are then marked
// changed when a list changed).
bool restore_visibility_snapshot();

}  // namespace quorin::store
