#pragma once

#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

struct UiState;

// The folder picker: its dialog, then the embedded folder view in it.
void draw_folder_picker(const UiState& ui, const PreviewLookup& previews, const OverlayCanvas& canvas);

}  // namespace quorin::ui
