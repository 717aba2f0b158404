#include "platform/window/display_lost.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace quorin::platform {

namespace {

struct DisplayLost {
  std::mutex mutex;
  std::function<void()> last_words;
  std::atomic<bool> entered{false};
};

DisplayLost& display_lost() {
  static DisplayLost d;
  return d;
}

// Xlib ends the process itself when this returns, without anything the
// program would run on the way out, so it never returns. A second broken
// call (the last words touched the display again) ends the process at once.
int on_io_error(Display* /*display*/) {
  DisplayLost& d = display_lost();
  if (!d.entered.exchange(true)) {
    std::function<void()> last_words;
    {
      std::lock_guard lock(d.mutex);
      last_words = d.last_words;
    }
    if (last_words) last_words();
  }
  std::fflush(nullptr);
  ::_exit(1);
}

}  // namespace

void set_display_lost_handler(std::function<void()> last_words) {
  std::lock_guard lock(display_lost().mutex);
  display_lost().last_words = std::move(last_words);
}

void install_display_lost_hook() { XSetIOErrorHandler(on_io_error); }

}  // namespace quorin::platform
