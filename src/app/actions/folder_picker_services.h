#pragma once

#include "app/app.h"
#include "ui/window/actions/folder_picker_actions.h"

namespace quorin::app {

// What the window's folder picker calls on confirm: a folder chosen for a
// pane of the layout template dialog goes to that pane's slot, the
// visibility page's waiting rule takes the folder chosen for it, and a
// plug-in package picked from a file installs in the background once the
// user has confirmed it.
ui::FolderPickerServices folder_picker_services(App& app, AppWindow& window);

}  // namespace quorin::app
