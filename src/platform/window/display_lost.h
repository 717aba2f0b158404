#pragma once

#include <functional>

namespace quorin::platform {

// What the program does when its connection to the display server breaks
// (the X server ended or the connection dropped). The window system cannot
// go on after that, so `last_words` runs once, on the thread that noticed,
// and the process then ends at once with status 1 without returning into
// the window system. Installed by the event loop; until a handler is set
// the process just ends.
void set_display_lost_handler(std::function<void()> last_words);

// Hooks the handler into the window system; called once the display is open.
void install_display_lost_hook();

}  // namespace quorin::platform
