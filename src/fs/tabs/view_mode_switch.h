#pragma once

#include "fs/tabs/file_tab.h"
#include "fs/tabs/view_enums.h"

namespace quorin::fs {

// Shows the tab in another view: the gallery opens on the cursor item, the
// columns view builds its stack down to the cursor.
void switch_view_mode(FileTab& tab, ViewMode mode);

}  // namespace quorin::fs
