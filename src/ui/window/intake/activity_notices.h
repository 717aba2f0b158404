#pragma once

#include <vector>

#include "ops/jobs/activity_notice.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Each notice becomes one toast of the window, in order; a notice that
// shows nothing is skipped, and while the window's activity panel is open
// the panel shows the entries instead.
void show_activity_notices(UiState& ui, const std::vector<ops::ActivityNotice>& notices);

// A newer settings reset replaced the undo slot: the window's older reset
// toasts lose their Undo. True when a toast changed.
bool withdraw_stale_reset_undos(UiState& ui);

}  // namespace quorin::ui
