#pragma once

#include "base/clock.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// Takes the tab to the folder holding its location, with the folder just
// left under the cursor; the columns view keeps its columns and gains the
// parent as a new first column. False when the location has no parent.
bool go_to_parent_folder(FileTab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());

}  // namespace quorin::fs
