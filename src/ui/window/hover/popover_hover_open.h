#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// How long the pointer rests on a footer pop-over button before its
// pop-over opens.
inline constexpr float kPopoverHoverOpenDelay = 0.05F;

// One frame of the footer pop-overs' hover behaviour, `dt` seconds after
// the last: the pointer resting on the view, sort, group or arrangement
// button of a pane opens that pop-over once the delay has passed, and a
// pop-over the hover opened (every sort, group and arrangement pop-over)
// closes once the pointer has left both it and its button with nothing in
// it hovered. Returns whether anything changed or a timer still runs, so
// the caller keeps drawing frames.
bool hover_open_popovers(UiState& ui, float dt);

}  // namespace quorin::ui
