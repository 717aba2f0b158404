#pragma once

#include "ui/views/file_view/tab_context.h"
#include "store/keys/action.h"
#include "ui/window/actions/cursor_moves.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The selection actions on the focused tab: inverting, checking the cursor
// item and the six range extensions, which move the cursor as the plain
// cursor moves of its view do (in the columns view within the active
// column, starting a listing with `start` when the move opens a folder)
// while the range from the anchor follows it. Other actions are not
// handled here.
ActionEffect run_selection_action(UiState& ui, const ui::TabContext& ctx, store::Action action,
                                  const CursorMoveGeometry& geometry, const LoadStarters& start = {});

}  // namespace quorin::ui
