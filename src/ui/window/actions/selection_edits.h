#pragma once

#include <string_view>

#include "ui/views/file_view/tab.h"
#include "fs/tabs/selection.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// The changes of a tab's selection that are not ranges. Each relabels the
// tab's footer when the selection changed and reports whether it did.

// Flips the cursor item; false without a cursor item.
bool toggle_cursor_selection(Tab& tab, const ui::TabContext& ctx);
// Flips every visible row and drops the range anchor; items no row shows
// keep their state.
bool invert_selection(Tab& tab, const ui::TabContext& ctx);

}  // namespace quorin::ui
