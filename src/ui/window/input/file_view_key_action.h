#pragma once

#include "store/keys/file_command.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// Carries out one file-view command on the window's focused pane, then
// draws the window again.
void file_view_key_action(const WindowContext& w, store::FileCommand command);

}  // namespace quorin::ui
