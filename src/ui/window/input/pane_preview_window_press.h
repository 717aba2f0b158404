#pragma once

#include "ui/views/preview/preview_frame_memory.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/preview/preview_panel_press.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// Offers a primary press at the window point (x, y) to the preview panel
// of the pane's active tab (`pane_rect`: the pane in the window) before
// the pane's own handling: the play button opens the item with its
// plug-in, the player bar drives the tab's playback, the card's strip
// zooms and turns, a zoomed picture starts a pan.
PreviewPress press_pane_preview(UiState& ui, PreviewFrameMemory& memory, Pane& pane, const Rect& pane_rect, float x,
                                float y);

}  // namespace quorin::ui
