#pragma once

#include <chrono>

#include "ui/kit/paint/frame_clock.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The folder peek's spread: a spring integrated in sub-steps of at most
// 1/240 s, opening with a period of 0.3 s and closing with 0.22 s; a step
// of 33 sub-steps or more lands at once, dt = 0 moves nothing, and within
// 0.002 in position and velocity it rests on the target. True while it
// has not come to rest.
bool step_peek_spring(float& position, float& velocity, float target, float dt);

// One frame of every pane's folder peek: the cross-fade runs out over
// 0.16 s; in the pane whose folder may spread (the first with one of at
// least two pictures under the pointer) the fan opens (unless the style is
// Off) while the pointer's rest counts up to half a second; everywhere
// else the rest starts over and the fan closes, and a closed fan forgets
// what it peeked. True while anything moves or the rest still counts.
bool animate_folder_peeks(UiState& ui, const FrameStep& step, std::chrono::steady_clock::time_point now);

}  // namespace quorin::ui
