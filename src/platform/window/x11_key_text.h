#pragma once

#include <string>

namespace quorin::platform {

// What a key press types under the keyboard layout and the modifier state
// of the X key event (`display` is the Xlib display it came from): the
// character of the key's symbol, as UTF-8. Empty for keys that type
// nothing, and for presses that type a control character (Control+letter,
// Enter, Tab, Backspace, Delete). The window system's own text events are
// off while the input method is, so key text comes from here then.
std::string x11_key_text(void* display, unsigned int keycode, unsigned int state);

}  // namespace quorin::platform
