#pragma once

#include "app/app.h"
#include "store/keys/file_command.h"

namespace quorin::app {

// Carries out one file-view command on the window's focused pane, then
// draws the window again.
void file_view_key_action(App& app, AppWindow& window, store::FileCommand command);

}  // namespace quorin::app
