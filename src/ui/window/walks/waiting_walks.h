#pragma once

#include <chrono>
#include <optional>

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// Whether some terminal tab's shell wrote output or ended that its tab has
// not taken in yet: the window's wake-up then asks for a frame.
bool any_terminal_output(const PaneNode& root);

// When the first rest on a peeked folder that is still counting reaches
// half a second (its start + 0.5 s); none while no rest counts.
std::optional<std::chrono::steady_clock::time_point> next_hover_wake(const PaneNode& root);
// Every active tab's counting rest is taken as done (the wake-up at its
// half second ends it); true when one was.
bool cancel_hover_dwells(PaneNode& root);

}  // namespace quorin::ui
