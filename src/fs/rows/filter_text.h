#pragma once

#include "base/clock.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// Puts the filter bar's text in force: copies it to the filter, forgets the
// hovered row and rebuilds the rows and labels.
void apply_filter_text(FileTab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());

}  // namespace quorin::fs
