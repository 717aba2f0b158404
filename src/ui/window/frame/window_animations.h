#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/kit/paint/frame_clock.h"

namespace quorin::ui {

struct UiState;

// Advances every animated value of the window by one frame step: the pop-up
// menu's open spring, the floating pieces of the overlay layer, split ratios and swaps (springs), the panes' pop-up
// open levels and view,
// sort, group and variant transitions, and the tabs' group fold
// animations. A fold that finishes closing marks its group folded and
// rebuilds the tab's rows. True while anything still moves, so that the
// frame driver asks for another frame; false for an idle window.
bool animate_window(UiState& ui, const FrameStep& step, const ui::TabContext& ctx);

}  // namespace quorin::ui
