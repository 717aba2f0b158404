#include "ui/window/frame/waiting_walks.h"

namespace quorin::ui {

std::optional<std::chrono::steady_clock::time_point> next_hover_wake(const PaneNode&) { return std::nullopt; }
bool any_terminal_output(const PaneNode&) { return false; }
bool cancel_hover_dwells(PaneNode&) { return false; }
void clear_one_frame_flags(PaneNode&) {}
bool animate_item_moves(PaneNode&, float) { return false; }
bool animate_cursor_pulses(PaneNode&, float) { return false; }
void shape_tab_notices(PaneNode&) {}

}  // namespace quorin::ui
