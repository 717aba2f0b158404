#pragma once

#include "ui/views/file_view/tab.h"
#include "fs/tabs/selection.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

using fs::RangeState;

// Extends the range from the anchor to the cursor item among the items the
// view shows in order (in the columns view the active column's; the cursor
// item becomes the anchor when the anchor is not among them), deselecting what the
// previous range held outside the new one. True when the selection
// changed.
bool select_range_to_cursor(Tab& tab, const ui::TabContext& ctx);

}  // namespace quorin::ui
