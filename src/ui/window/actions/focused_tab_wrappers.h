#pragma once

#include <string>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// Commands on the focused pane's active tab; each reports whether the
// selection changed.

// Every visible row selected; the range anchor dropped.
bool select_all_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx);
// Every visible row's selection flipped; the range anchor dropped.
bool invert_selection_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx);
// The cursor item's selection flipped, the item becoming the range anchor;
// false without a cursor item.
bool toggle_cursor_selection(const WindowPanes& panes, const ui::TabContext& ctx);

}  // namespace quorin::ui
