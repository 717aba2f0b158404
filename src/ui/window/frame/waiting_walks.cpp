/*
 * Asks the tabs of a pane tree whether a terminal wants a frame; the hover functions give fixed
 * answers whatever the tree.
 */
#include "ui/window/frame/waiting_walks.h"

#include "ui/views/panes/pane_walk.h"
#include "ui/views/terminal/terminal_frame_step.h"

namespace quorin::ui {

bool any_terminal_output(const PaneNode& root) { return any_tab(root, terminal_wants_frame); }

std::optional<std::chrono::steady_clock::time_point> next_hover_wake(const PaneNode&) { return std::nullopt; }
bool cancel_hover_dwells(PaneNode&) { return false; }

}  // namespace quorin::ui
