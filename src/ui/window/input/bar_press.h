#pragma once

#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// One press handed to a pane's bars: the pane, the pointer pane-local and
// in the window, and the pane's size.
struct BarPress {
  UiState& ui;
  Pane& pane;
  const ui::TabContext& ctx;
  const PanePressServices& services;
  float x = 0, y = 0;               // pane-local
  float window_x = 0, window_y = 0;
  float width = 0, height = 0;      // the pane's
};

// The bottom of a pane: its open toolbar pop-ups (view menu, grouping,
// layout and sort lists), the batch-rename bar, then the toolbar with its
// dock-side chooser. None when the press lies outside all of them; else
// whether it changed something.
std::optional<bool> press_on_footer(const BarPress& press);

// Closes the toolbar's view menu and forgets its hovered entry; true when
// it was open.
bool close_view_menu(Pane& pane);

}  // namespace quorin::ui
