#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/visual_anchor.h"

namespace quorin::ui {

struct UiState;

// Visual mode starts: the focused tab's cursor goes to the first row when
// it has none, and the anchor is saved (replacing any earlier one).
void start_visual_mode(UiState& ui);

// Removes the anchor; whether there was one. With `restore` (visual mode
// cancelled) and the focused tab still showing the anchor's listing, the
// tab's selection becomes exactly the saved names again.
bool take_visual_anchor(UiState& ui, const ui::TabContext& ctx, bool restore);

// After each key action of the file view. Visual mode on, an anchor, and
// the focused tab showing its listing with a cursor row: the selection
// becomes the saved names plus every row from the anchor row to the cursor
// row (the larger clamped to the last row; none when the smaller lies past
// the end); true then. Visual mode on with another listing shown, or
// visual mode off: the anchor is dropped.
bool extend_visual_selection(UiState& ui, const ui::TabContext& ctx);

}  // namespace quorin::ui
