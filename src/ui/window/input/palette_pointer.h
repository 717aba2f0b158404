#pragma once

#include "platform/window/window_event.h"
#include "ui/window/state/wheel_services.h"
#include "ui/window/state/palette_shown.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The settings overlay's share of the window's pointer events. Each is
// true when the overlay took the event, which then goes no further.

// A primary press is hit-tested afresh and handed to the palette's click
// handler; other presses are swallowed. A primary release ends a slider or
// scrollbar drag but still goes on (text fields end their selections).
bool palette_mouse_input(const WindowContext& w, const platform::ev::MouseInput& event);
// A held slider or scrollbar thumb follows the pointer; the hover follows
// through the window's ordinary hover pass.
bool palette_pointer_moved(const WindowContext& w);
// Over an open choice pop-up the wheel scrolls it; on the UI Scale row
// each notch steps the scale; elsewhere the rail or the list scrolls.
bool palette_wheel(const WindowContext& w, const WheelAt& at, const NotchCounter& ui_scale_notches);

}  // namespace quorin::ui
