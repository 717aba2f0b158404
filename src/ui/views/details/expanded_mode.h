#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/child_load_starter.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// Turns inline folder expansion of the pane's active tab on or off. Only a
// browsable folder tab changes: whatever sub-folder loading was queued or
// running stops, the hover is dropped and the rows and count labels are
// made again. Switching it on then queues every sub-folder and starts as
// many loads as the in-flight limit allows through `start_child` (with an
// empty starter the next frame starts them). False when nothing changed.
bool toggle_expanded_mode(Pane& pane, const ui::TabContext& ctx, const ChildLoadStarter& start_child);

}  // namespace quorin::ui
