#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A primary press that reached the pane area: a split divider (a double
// click swaps the split, else a divider drag starts), else the pane under
// the pointer becomes the focused pane and the press goes to its footer
// pop-ups and band, tab strip, start page, navigation band and view body
// (scrollbars, panels, details header, rows) in that order. Empties
// the previous press's pending release actions first. True when anything
// changed that needs a repaint.
bool pane_pointer_pressed(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, bool shift, bool command,
                          const PanePressServices& services);

}  // namespace quorin::ui
