#pragma once

#include <string>
#include <vector>

#include "fs/tabs/file_tab.h"

namespace quorin::ui {

// The items a file action applies to in a tab: the rows' items that are
// selected or are the cursor, in view order, then the selected items no row
// shows, in entry order; with none of these, the cursor item alone.
std::vector<std::string> action_targets(const fs::FileTab& tab);

}  // namespace quorin::ui
