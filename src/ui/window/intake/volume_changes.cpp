/*
 * Keeps a window in step with drives and devices that come and go. One function marks the
 * sidebar's rows as out of date, the other lists the affected panes again when either counter has
 * moved.
 */
#include "ui/window/intake/volume_changes.h"

#include "ui/chrome/window_panes/window_panes.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/pane_finders.h"

namespace quorin::ui {

void follow_volume_changes(UiState& ui) {
  ui.sidebar->seen.storage_pending = true;
  // A recent folder on a phone is named after the phone while it is
  // connected, and by its address otherwise.
  ui.sidebar->seen.recents_generation.reset();
}

bool reload_storage_locations(UiState& ui, const TabContext& ctx, std::uint64_t volumes_generation,
                              std::uint64_t devices_revision) {
  // A change in one counter is enough: 4 and 7 seen, 4 and 8 given, lists again.
  if (ui.seen_volumes_generation == volumes_generation && ui.seen_devices_revision == devices_revision) return false;
  ui.seen_volumes_generation = volumes_generation;
  ui.seen_devices_revision = devices_revision;
  bool listed = false;
  // The ids are gathered first and each pane is looked up afresh, as reloads happen inside the
  // loop.
  for (const std::uint32_t id : this_pc_or_device_pane_ids(ui.pane_root)) {
    const Pane* pane = find_pane(ui.pane_root, id);
    if (pane == nullptr || pane->tabs.empty() || active_tab(*pane).loading) continue;
    reload_pane(window_panes(ui), id, ctx);
    listed = true;
  }
  return listed;
}

}  // namespace quorin::ui
