#pragma once

#include <chrono>
#include <optional>

#include "ui/views/panes/pane_node.h"

namespace quorin::ui {

// Whether some terminal tab's shell wrote output or ended that its tab has
// not taken in yet: the window's wake-up then asks for a frame.
bool any_terminal_output(const PaneNode& root);

// Walks over records the window does not keep yet. Each gives the answer of
// a window without those records and gains its body when the record
// arrives.

// The hover dwell belongs to the folder peek, which is not built: nothing
// to wake for.
std::optional<std::chrono::steady_clock::time_point> next_hover_wake(const PaneNode& root);
// The hover dwell belongs to the folder peek, which is not built: nothing
// to cancel.
bool cancel_hover_dwells(PaneNode& root);

}  // namespace quorin::ui
