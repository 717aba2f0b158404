#pragma once

#include "app/app.h"
#include "ui/window/actions/folder_picker_actions.h"

namespace quorin::app {

// What the window's folder picker calls on confirm: a folder chosen for a
// pane of the layout template dialog goes to that pane's slot, and the
// visibility page's waiting rule takes the folder chosen for it. The plug-in
// installer is not part of this program yet: nothing waits on it, so its
// hook stays empty.
ui::FolderPickerServices folder_picker_services(App& app, AppWindow& window);

}  // namespace quorin::app
