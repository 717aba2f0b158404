#pragma once

#include "platform/window/key_input.h"

namespace quorin::ui {

struct UiState;

// While the confirmation is open a dismissing key press answers it: Enter
// (also the keypad's) accepts, any other cancels. False when it is closed
// and for the keys that dismiss nothing (releases, modifiers alone, F13 and
// above), which leave it open.
bool confirm_dialog_key(UiState& ui, const platform::KeyInput& key);

// A press while it is open: on the confirm button accepts, on Cancel or
// outside the dialog cancels, elsewhere inside does nothing. False when it
// is closed.
bool confirm_dialog_press(UiState& ui, float window_width, float window_height, float x, float y);

}  // namespace quorin::ui
