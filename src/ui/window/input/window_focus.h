#pragma once

#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The window lost the keyboard focus: the activity panel closes when it is
// set to, a file drag under way leaves as a drag to other programs, a
// dragged panel tab goes back where it was, and the input method follows.
void window_focus_lost(const WindowContext& w);

}  // namespace quorin::ui
