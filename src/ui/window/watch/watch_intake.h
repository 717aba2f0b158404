#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Folders the event stream named since the last look: their records go
// to the poller again, prompted. True never: nothing shown changed yet.
bool rearm_noticed_folders(UiState& ui);

// The poller's reports: each pane whose active tab still shows the folder
// under the reported generation is reloaded once; after a listing change
// the folder tree forgets the folder's children and tabs whose folder
// vanished are listed again. True when something was reloaded.
bool apply_watch_reports(UiState& ui, const TabContext& ctx);

// The image scanner's lists; true when a stored list changed.
bool take_folder_images(UiState& ui);

}  // namespace quorin::ui
