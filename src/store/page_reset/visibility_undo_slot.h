#pragma once

namespace quorin::store {

// The undo of a context-menu action that changed the hide rules or the
// hidden storage: one process-wide slot holding a copy of both lists from
// before the change. A newer save replaces it.
void save_visibility_snapshot();

// Takes the copy out of the slot and writes both lists back through their
// setters; true when the slot held one (the settings are then marked
// changed when a list changed).
bool restore_visibility_snapshot();

}  // namespace quorin::store
