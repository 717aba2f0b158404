#pragma once

#include <vector>

#include "ui/window/frame/frame_run.h"
#include "ui/window/walks/section_and_follow_walks.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The preview tabs that show a link ring: while the pointer is on a badge
// of this window, the previews following that group; then, while it is on
// the badge of a followed group of another window (the window's follow
// state names it), the previews here following that group.
std::vector<TabRef> ringed_tabs(const UiState& ui);

// Layer 1: a ring around each such tab where its strip shows it, clipped to
// the strip's tab area.
void panes_paint_link_rings(FrameRun& run);

}  // namespace quorin::ui
