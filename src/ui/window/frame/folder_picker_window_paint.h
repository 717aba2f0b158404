#pragma once

#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

struct UiState;

// The folder picker: its dialog, then the embedded folder view in it.
void draw_folder_picker(const UiState& ui, const OverlayCanvas& canvas);

}  // namespace quorin::ui
