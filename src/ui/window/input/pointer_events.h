#pragma once

#include "platform/window/window_event.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// A mouse button pressed or released over the window: routed through the
// window's press chain; the window is drawn again when it changed.
void window_mouse_input(const WindowContext& w, const platform::ev::MouseInput& event);

// The pointer moved (its position is already stored): an open menu
// highlights what lies under it, an active drag capture follows it, and
// otherwise the hover markers follow it; the pointer shape follows last.
void window_pointer_moved(const WindowContext& w);

// The window system's pointer events: a move to a physical point (stored in
// logical pixels, then window_pointer_moved), and the pointer leaving the
// window (it is put far away and the hover follows).
void window_cursor_moved(const WindowContext& w, const platform::ev::CursorMoved& event);
void window_cursor_left(const WindowContext& w);

}  // namespace quorin::ui
