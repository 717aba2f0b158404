#pragma once

#include <string_view>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::ui {

// The changes of a tab's selection that are not ranges. Each relabels the
// tab's footer when the selection changed and reports whether it did.

// Flips one item and makes it the range anchor, with no previous range
// end: a Control-click, or the check of the cursor item.
bool toggle_selection(fs::FileTab& tab, const fs::TabContext& ctx, std::string_view path);
// Flips the cursor item; false without a cursor item.
bool toggle_cursor_selection(fs::FileTab& tab, const fs::TabContext& ctx);
// Selects every visible row and drops the range anchor.
bool select_all_rows(fs::FileTab& tab, const fs::TabContext& ctx);
// Flips every visible row and drops the range anchor; items no row shows
// keep their state.
bool invert_selection(fs::FileTab& tab, const fs::TabContext& ctx);
// Deselects everything and drops the range anchor; false when nothing was
// selected.
bool clear_selection(fs::FileTab& tab, const fs::TabContext& ctx);

}  // namespace quorin::ui
