#pragma once

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// Shapes the title and item count of every group of the tab's view when
// the groups changed or the item font size did; otherwise nothing.
void reshape_group_labels(FileTab& tab, const TabContext& ctx, float font_size);

}  // namespace quorin::fs
