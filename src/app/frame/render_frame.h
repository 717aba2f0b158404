#pragma once

#include "app/app.h"

namespace quorin::app {

// The window's area for panes in logical pixels: the whole window inside a
// 2-px margin while no sidebar or quick bar takes room.
ui::Rect content_rect(float logical_width, float logical_height);
// The same right of the sidebar while it is open, with the bottom raised
// above the transfer pill while it shows.
ui::Rect content_rect(const ui::UiState& ui, float logical_width, float logical_height);

// One redraw: lays the window out, composes its layers, scales them to the
// device and draws and presents them.
void render_ui_frame(App& app, AppWindow& window);

}  // namespace quorin::app
