/*
 * Records a settings page's reset in the activity log and ties its undo snapshot to the new entry.
 */
#include "ops/jobs/settings_reset_record.h"

#include <string>
#include <utility>

#include "ops/jobs/record_activity.h"
#include "store/page_reset/settings_reset_slot.h"

namespace quorin::ops {

bool commit_settings_reset(store::SettingsSnapshot snapshot) {
  // Must run before the snapshot is moved into the call below.
  const bool changed = store::settings_differ_from(snapshot);
  return record_settings_reset(std::move(snapshot), changed, true);
}

bool record_settings_reset(store::SettingsSnapshot snapshot, bool changed, bool park) {
  if (!changed) return false;
  ActivityPayload payload;
  payload.detail = std::string(store::settings_snapshot_page_key(snapshot));
  // Counts as one success, since a report with all counts at 0 would be dropped.
  const RecordedActivity recorded = record_activity(store::ActivityKind::cfg_reset, 1, 0, std::move(payload));
  if (park && recorded.recorded) {
    store::park_settings_reset(std::move(snapshot), recorded.id);
  } else {
    store::release_settings_reset();
  }
  return true;
}

}  // namespace quorin::ops
