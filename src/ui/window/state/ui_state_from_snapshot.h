#pragma once

#include <functional>

#include "ui/chrome/window_panes/tab_records.h"
#include "ui/views/file_view/tab_context.h"
#include "store/session/window_snapshot.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A window's state with the pane tree of the snapshot (panes_from_snapshot):
// fresh ids in tree order, tabs listed anew, the focus on the pane at the
// saved position.
// The shells that run on this system (PATH and SHELL), looked up only when
// a restored terminal names none that can be read.
ShellLister system_shells();

UiState ui_state_from_snapshot(const ui::TabContext& ctx, const store::WindowSnapshot& snapshot,
                               std::function<void()> wake, float width, const ShellLister& shells);

}  // namespace quorin::ui
