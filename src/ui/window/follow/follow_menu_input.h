#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The follow menu's row under the pointer becomes its hover; true when the
// hover changed. Nothing while the menu is closed.
bool follow_menu_hover(UiState& ui, float window_width, float window_height, float x, float y);

// A primary press while the follow menu is open, which it always takes:
// outside the menu it closes; on an enabled row it closes and the row's
// target goes to the preview of the pane that opened it (dropped when that
// pane or its preview is gone); a disabled row does nothing. False while
// the menu is closed.
bool press_follow_menu(UiState& ui, float window_width, float window_height, float x, float y);

}  // namespace quorin::ui
