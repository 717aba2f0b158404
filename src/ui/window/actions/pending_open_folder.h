#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Opens the folder a notice's "Open Folder" button stands for in the
// focused pane, once: nothing when none waits, it is no folder any more, or
// no pane shows a tab. True when the pane moved there.
bool open_pending_folder(UiState& ui, const TabContext& ctx);

}  // namespace quorin::ui
