/*
 * Sets a number as a property on a window of another process and waits until that process writes
 * the same number back in a second property. Each call opens its own X connection, asks for
 * property events, writes its mark and then sleeps on the connection until the answer or the
 * deadline comes. X errors are ignored for the whole call, so a window that disappears ends in a
 * plain false.
 */
#include "support/drawn_mark.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <optional>

namespace quorin::testing {

namespace {

// A window that goes while it is watched is no failure of the watcher.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

class MarkWatch {
 public:
  explicit MarkWatch(::Window window) : display_(XOpenDisplay(nullptr)), window_(window) {
    if (display_ == nullptr) return;
    ask_ = XInternAtom(display_, "_QUORIN_DRAW_ASK", False);
    drawn_ = XInternAtom(display_, "_QUORIN_DRAWN", False);
    // Selected before the mark is set, so the event of a quick answer cannot be missed.
    XSelectInput(display_, window_, PropertyChangeMask);
  }
  ~MarkWatch() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  MarkWatch(const MarkWatch&) = delete;
  MarkWatch& operator=(const MarkWatch&) = delete;

  bool wait(std::chrono::milliseconds limit) {
    if (display_ == nullptr) return false;
    // Counts on from the last answer, so an old one cannot pass for the new: after 4 the mark is
    // 5, on a fresh window 1.
    const long serial = drawn().value_or(0) + 1;
    XChangeProperty(display_, window_, ask_, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&serial), 1);
    XFlush(display_);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
      // Xlib may already have read events into its own queue, where poll would not see them, so
      // the queue is emptied before sleeping.
      while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        if (e.type == PropertyNotify && e.xproperty.atom == drawn_ && drawn() == serial) return true;
      }
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      ::poll(&fd, 1, static_cast<int>(left.count()));
    }
  }

 private:
  std::optional<long> drawn() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> value;
    if (XGetWindowProperty(display_, window_, drawn_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1) {
      // Xlib hands out format 32 items as longs, whatever the size of a long.
      value = *reinterpret_cast<long*>(data);
    }
    if (data != nullptr) XFree(data);
    return value;
  }

  Display* display_;
  ::Window window_;
  Atom ask_ = None, drawn_ = None;
};

}  // namespace

bool wait_drawn(unsigned long window, std::chrono::milliseconds limit) {
  // The handler is process-wide. The watch is a temporary that closes its connection before the
  // old handler returns, so late errors are ignored too.
  const auto before = XSetErrorHandler(ignore_x_error);
  const bool drawn = MarkWatch(window).wait(limit);
  XSetErrorHandler(before);
  return drawn;
}

bool wait_drawn(const std::string& window, std::chrono::milliseconds limit) {
  return !window.empty() && wait_drawn(std::stoul(window), limit);
}

}  // namespace quorin::testing
