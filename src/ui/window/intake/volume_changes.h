#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A file system was mounted or unmounted, or a device came or went: the
// next frame builds the Storage rows from the mount table and the devices
// as they are now, and the Recents rows with the devices' names.
void follow_volume_changes(UiState& ui);

// When the volumes generation or the device revision differs from what
// the window last saw, every pane whose active tab shows This PC or a
// device folder is listed again; a tab whose listing is on its way already
// is left to it. True when anything was listed.
bool reload_storage_locations(UiState& ui, const TabContext& ctx, std::uint64_t volumes_generation,
                              std::uint64_t devices_revision);

}  // namespace quorin::ui
