#pragma once

#include "ui/views/file_view/tab_context.h"
#include "store/keys/action.h"
#include "ui/window/actions/cursor_moves.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Left and right on the focused tab, by its view mode: in the details tree
// the cursor folder collapses or goes to its parent row, expands or goes to
// its first child (a folder whose children are not known yet starts their
// listing with `starters`); the icons view steps one item in order and
// scrolls it into the view `geometry` gives (nothing when the pane is not
// laid out); the gallery
// steps its target; the columns view goes back to the previous column.
// Handles CollapseOrParent and ExpandOrFirstChild only.
ActionEffect run_expand_collapse_action(UiState& ui, const ui::TabContext& ctx, store::Action action,
                                        const CursorMoveGeometry& geometry, const LoadStarters& starters);

// Switches the focused tab in or out of expanded mode (every sub-folder
// shown inline), its sub-folders listed through the window's own starters;
// false when refused.
bool toggle_focused_expanded_mode(UiState& ui, const TabContext& ctx);

}  // namespace quorin::ui
