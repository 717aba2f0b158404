#pragma once

#include "ui/overlay/overlay_canvas.h"

namespace quorin::ui {

struct UiState;

// The folder picker: its frame, title, rail of places, the embedded folder
// view, the destination line and the buttons.
void draw_folder_picker(const UiState& ui, const OverlayCanvas& canvas);

}  // namespace quorin::ui
