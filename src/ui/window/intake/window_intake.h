#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What a window's workers left for it, looked at on every wake-up in a
// fixed order. Each step takes what it can without waiting and reports
// whether the window must be redrawn; a result the frame applies itself
// only asks for that frame.
using IntakeStep = bool (*)(UiState& ui, const TabContext& ctx);

// Folder statistics and sub-folder results move onto the window's inbox;
// the loop's flush applies them (and asks for the redraw) within its
// budget, so this step never asks for one itself.
bool take_background_results(UiState& ui, const TabContext& ctx);

// Hits and the end mark of the window's current name search; older
// searches' late messages are dropped. Redraws when any arrived.
bool take_search_results(UiState& ui, const TabContext& ctx);

// True when some step needs the window redrawn.
bool window_intake(UiState& ui, const TabContext& ctx);

}  // namespace quorin::ui
