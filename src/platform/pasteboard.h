#pragma once

#include <optional>
#include <string>

namespace quorin::platform {

// Puts plain text on the desktop's clipboard. Nothing happens while no
// window system connection is open (tests without a display).
void set_pasteboard_text(const std::string& text);

// The plain text on the desktop's clipboard (the X11 CLIPBOARD selection),
// as the owner gave it: the bytes need not be UTF-8. None when it holds no
// text or no window system connection is open.
std::optional<std::string> pasteboard_text();

}  // namespace quorin::platform
