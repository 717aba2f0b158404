#pragma once

#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

struct UiState;

// The drop confirmation menu at its anchor while it is open or fading: a
// floating panel with its rows, the row under the pointer washed.
void draw_drop_confirm_menu(const UiState& ui, const OverlayCanvas& canvas);

}  // namespace quorin::ui
