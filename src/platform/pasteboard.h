#pragma once

#include <string>

namespace quorin::platform {

// Puts plain text on the desktop's clipboard. Nothing happens while no
// window system connection is open (tests without a display).
void set_pasteboard_text(const std::string& text);

}  // namespace quorin::platform
