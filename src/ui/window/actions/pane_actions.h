#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "ui/window/actions/cursor_moves.h"
#include "ui/views/file_view/tab_context.h"
#include "store/keys/action.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What the window does after an action on its panes.
enum class ActionEffect : std::uint8_t {
  None,       // nothing changed, or the action asks for no repaint
  Repaint,    // the window must be drawn again
  NotHandled  // the action is not one of the panes' own
};

// Repaint when something changed, else nothing.
inline ActionEffect repaint_if(bool changed) { return changed ? ActionEffect::Repaint : ActionEffect::None; }

// Carries out the actions that work on a window's panes and tabs alone: the
// tab actions (a new tab is the action table's own), history and going up, refreshing, selecting all, the cursor
// moves, showing hidden items and asking to quit. `geometry` is where the
// focused pane's view lies, for the cursor moves; `start` starts the
// listings of folders the columns view's moves open.
ActionEffect run_pane_action(UiState& ui, const ui::TabContext& ctx, store::Action action,
                             const CursorMoveGeometry& geometry, const LoadStarters& start = {});

}  // namespace quorin::ui
