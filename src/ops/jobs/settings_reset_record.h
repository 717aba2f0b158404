#pragma once

#include "store/page_reset/settings_snapshot.h"

namespace quorin::ops {

// A settings page resets its values in three steps: it takes a snapshot of
// the page (store::take_settings_snapshot), sets the defaults through the
// setters, then calls commit_settings_reset with the snapshot.

// Compares the snapshot with the page's values now and records the reset
// when anything changed, parking the snapshot for its Undo. True when
// something changed.
bool commit_settings_reset(store::SettingsSnapshot snapshot);

// The last step of commit_settings_reset, for a page that knows itself
// whether its reset changed something: nothing at all when it did not;
// otherwise an activity entry of the settings-reset kind naming the page,
// and, when `park` is set, the snapshot in the undo slot tied to that
// entry. A reset that is not parked (or that the log keeps no entry of)
// empties the slot, so no older reset's Undo survives a newer reset.
bool record_settings_reset(store::SettingsSnapshot snapshot, bool changed, bool park);

}  // namespace quorin::ops
