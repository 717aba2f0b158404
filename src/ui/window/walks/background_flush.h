#pragma once

#include "base/clock.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/walks/tab_loads.h"

namespace quorin::ui {

struct UiState;

// Applies what background work left for the window's tabs, at most once
// every 16 ms: folder statistics for about 8 ms, sub-folder entries in
// chunks of 256 for about 6 ms (newest folder first, one folder continued
// until done), then the slow-location listings. What is left stays in the
// inbox, and `flush_again_at` tells the loop when to come back; a run
// asked for too early only sets that time. True when the window must be
// redrawn.
bool flush_background_results(UiState& ui, const ui::TabContext& ctx, const LoadStarters& start,
                              const base::Clock& clock = base::system_clock());

}  // namespace quorin::ui
