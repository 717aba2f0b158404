#pragma once

#include <cstdint>

namespace quorin::platform {

// The pointer shapes the program shows: what a press at the pointer would do.
enum class CursorIcon : std::uint8_t {
  Default = 0,     // the arrow
  Pointer = 1,     // a pointing hand over something clickable
  Text = 2,        // the I-beam over text
  Grab = 3,        // an open hand over something that can be panned
  Grabbing = 4,    // a closed hand while something is dragged
  ResizeEw = 5,    // east-west resize
  ResizeNs = 6,    // north-south resize
};

// Shows the shape as the pointer over the program's windows. Main thread
// only; a shape the system cannot make leaves the pointer as it was.
void show_cursor_icon(CursorIcon icon);

}  // namespace quorin::platform
