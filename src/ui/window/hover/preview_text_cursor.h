#pragma once

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Whether the window point (x, y) lies on preview text the pointer shows
// the I-beam over: the card of a text preview the pane shows (not its
// scrollbars), or the value text of the cell bar over a sheet.
bool over_preview_text(const UiState& ui, const Pane& pane, const PaneLayout& layout, float x, float y);

}  // namespace quorin::ui
