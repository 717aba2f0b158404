#pragma once

#include <cstddef>

#include "ui/window/actions/cursor_moves.h"
#include "ui/views/file_view/tab_context.h"
#include "store/keys/action.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Carries out a bound action that changes one window's state alone: the
// panes' and tabs' actions, selections, the tree, view modes, panels,
// Escape and the name-search mode (which is process-wide: the caller
// filters the other windows again when this reports a repaint for it).
// `geometry` is where the focused pane's view lies (page moves go by it); `starters` start the
// listings of folders opened in the details tree. NotHandled for the
// actions that need more than the window (new windows, file work) and for
// those that other parts carry out.
ActionEffect run_window_action(UiState& ui, const ui::TabContext& ctx, store::Action action,
                               const CursorMoveGeometry& geometry,
                               const LoadStarters& starters);

}  // namespace quorin::ui
