#pragma once

#include <mutex>

namespace quorin::file_clipboard {

// Held around every use of the desktop pasteboard by the file clipboard and
// Copy Path, so that a write and a read never interleave. Never taken
// together with the clipboard's own lock.
std::mutex& pasteboard_lock();

}  // namespace quorin::file_clipboard
