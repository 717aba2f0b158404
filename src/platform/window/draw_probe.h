#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "platform/window/event_loop.h"

namespace quorin::platform {

// Whether the program runs under a window test that waits on drawn marks
// (QUORIN_TEST_PROBE=1 in its environment); off everywhere else.
bool draw_probe_wanted();

// Tells a window test when the window has drawn what its input asked for.
// The test sets a mark (a serial in the window's `_QUORIN_DRAW_ASK`
// property) after its input; the X server orders that change behind the
// input, so once the program has read every event queued before it, drawn
// the frame they asked for and has nothing left in motion, the serial is
// published in `_QUORIN_DRAWN` and the test reads a picture that shows its
// input.
class DrawProbe {
 public:
  virtual ~DrawProbe() = default;
  // A mark was set that has not been answered yet.
  virtual bool asked() const = 0;
  // Called on the main thread while the window has nothing to draw or
  // animate: reads the window system's queue to the end and answers the
  // mark when no event is left to handle; otherwise the loop takes those
  // events first and asks again when it is idle once more.
  virtual void answer_if_settled() = 0;
};

// Watches the window's marks on a connection of its own and calls `wake`
// (from its thread) when one is set; an error when there is no X display.
std::expected<std::unique_ptr<DrawProbe>, std::string> watch_draw_marks(const Window& window,
                                                                         std::function<void()> wake);

}  // namespace quorin::platform
