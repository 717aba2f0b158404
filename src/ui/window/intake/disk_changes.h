#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Files changed on disk: the focused pane shows its folder as it is now,
// keeping the user's place; the folders the window's last file drop
// concerns are listed again in every pane until no file job runs any more;
// tabs on folders that are gone say so; the Trash tabs are listed again
// when the Trash changed since they last were.
void follow_disk_changes(UiState& ui, const TabContext& ctx);

}  // namespace quorin::ui
