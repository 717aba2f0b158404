#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "store/page_reset/settings_snapshot.h"

namespace quorin::store {

// The undo of the last settings-page reset: one process-wide slot (not
// stored in any file) holding the snapshot taken before that reset, tied to
// the activity entry that records it. A newer reset replaces it.
//
// An entry's Undo is offered, and acts, only while the slot holds that very
// entry's snapshot: an older reset's entry, or one read from activity.ini
// by an earlier run, has nothing to put back.

// Parks the snapshot for the entry, releasing what the slot held.
void park_settings_reset(SettingsSnapshot snapshot, std::uint64_t entry);
// Empties the slot.
void release_settings_reset();

// Whether the slot holds the snapshot of this entry, which names this page.
bool settings_reset_undo_offered(std::uint64_t entry, std::string_view page_key);

// The undo of the entry: when the slot holds its snapshot, takes it out,
// writes its values back through the setters and marks the entry undone.
// False, with nothing changed, otherwise.
bool undo_settings_reset(std::uint64_t entry, std::string_view page_key);

}  // namespace quorin::store
