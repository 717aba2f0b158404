#pragma once

#include <functional>

#include "ui/window/find/find_bar_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A press on the password box a preview shows: the box takes the keyboard
// back (`field_click` places its caret at the point). False when no box is
// open or the press misses it.
bool press_password_field(UiState& ui, const PreviewOverlayPress& press,
                          const std::function<void(float, float)>& field_click);

// The box takes the keyboard when it is open and lacks it (the Activate
// key on a card asking for a password). True when it took it.
bool focus_password_field(UiState& ui);

}  // namespace quorin::ui
