#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// The focused pane's next or previous tab becomes active, wrapping round;
// the history drop-down closes. Nothing for a pane without tabs.
void next_tab(const WindowPanes& panes);
void prev_tab(const WindowPanes& panes);

// One step back or forward in the focused pane's active tab's history, or
// up to the folder above; a step that moved counts as a navigation of the
// pane. False when there was nowhere to go.
bool go_back_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx);
bool go_forward_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx);
bool go_up_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx);

// Replaces every tab of the pane by one start page: used where a pane that
// cannot go loses its last tab. The tab-strip press is forgotten and the
// history drop-down closes. Nothing when no pane has the id.
void reset_pane_tabs(const WindowPanes& panes, std::uint32_t pane_id, const ui::TabContext& ctx);

}  // namespace quorin::ui
