#pragma once

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::ui {

// Takes the tab one folder up, recording the visit in its history; false
// when there is nothing above it.
bool go_up_one_folder(fs::FileTab& tab, const fs::TabContext& ctx);

}  // namespace quorin::ui
