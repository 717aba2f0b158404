#pragma once

#include "ui/kit/paint/frame_clock.h"

namespace quorin::ui {

struct UiState;

// One frame's step of the floating pieces' own motion: the open/close
// springs of the small menus and the modal dialogs, the paste-conflict
// dialog's shake timer, and the clock and spinners of menu items that wait
// for the system. True while anything still moves.
bool animate_overlays(UiState& ui, const FrameStep& step);

}  // namespace quorin::ui
