#pragma once

#include "app/app.h"
#include "ui/window/actions/folder_picker_actions.h"

namespace quorin::app {

// What the window's folder picker calls on confirm: the visibility page's
// waiting rule takes the chosen folder. The layout template's pane slot and
// the plug-in installer are not part of this program yet: nothing waits on
// them, so their hooks stay empty.
ui::FolderPickerServices folder_picker_services(App& app, AppWindow& window);

}  // namespace quorin::app
