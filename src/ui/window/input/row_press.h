#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A primary press that reached the view body of a pane's file tab.
struct ViewPress {
  std::uint32_t pane_id = 0;
  float x = 0, y = 0;            // window pixels
  float local_x = 0, local_y = 0;  // pane-local
  float pane_width = 0, pane_height = 0;
  // The blank-area and keyed-target records as they were before this press
  // took them out.
  BlankPressRecord previous_blank;
  TargetPressRecord previous_target;
};

// Presses on the items of a file view: the name header's check box and
// sort, row check boxes, plain, Control and Shift presses on rows (cursor,
// toggle, range), arming file drags and rubber bands, and the second click
// that arms opening the item at release; then the blank area. True when
// the press changed something.
bool press_on_rows(UiState& ui, Pane& pane, const ui::TabContext& ctx, const ViewPress& press);

// The blank area of a view: a double click goes up one folder when the
// setting asks for it; otherwise the press starts a rubber band.
bool press_on_blank_area(UiState& ui, Pane& pane, const ui::TabContext& ctx, const ViewPress& press);

}  // namespace quorin::ui
