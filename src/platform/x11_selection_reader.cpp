/*
 * Fetches the clipboard over an X connection of its own, so its event loop cannot take events from
 * another connection in the program. read_clipboard_target asks the CLIPBOARD owner for the
 * targets in the given order and returns the first one it delivers, with its name. Answers arrive
 * as a property on a private window: take_property reads and deletes it, and take_incr repeats
 * that for values sent in steps. The waits go through wait_for_event and share one deadline.
 */
#include "platform/transfer/x11_selection_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace quorin::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Closes the connection however the read ends.
struct Connection {
  Display* dpy = XOpenDisplay(nullptr);
  ~Connection() {
    if (dpy != nullptr) XCloseDisplay(dpy);
  }
};

// The next event for which `wanted` holds, or false once the deadline passed.
template <class Wanted>
bool wait_for_event(Display* dpy, XEvent& ev, Clock::time_point deadline, Wanted wanted) {
  for (;;) {
    // Drained before polling: an event Xlib has already queued no longer makes the socket
    // readable, so poll would sleep past it. XPending also flushes pending requests. Events that
    // `wanted` refuses are dropped.
    while (XPending(dpy) > 0) {
      XNextEvent(dpy, &ev);
      if (wanted(ev)) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{.fd = ConnectionNumber(dpy), .events = POLLIN, .revents = 0};
    // `left` is cut to whole milliseconds (4.6 becomes 4), so the extra one lets the wait reach
    // the deadline.
    poll(&fd, 1, static_cast<int>(left) + 1);
  }
}

struct PropertyValue {
  Atom type = None;
  std::string bytes;
};

// Reads and deletes the property.
PropertyValue take_property(Display* dpy, Window window, Atom property) {
  PropertyValue out;
  int format = 0;
  unsigned long count = 0, rest = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so 0x1FFFFFFF asks for just under 2 GiB, the whole value in
  // one read. The server deletes the property only when nothing is left over.
  if (XGetWindowProperty(dpy, window, property, 0, 0x1FFFFFFF, True, AnyPropertyType, &out.type, &format, &count,
                         &rest, &data) != Success) {
    return out;
  }
  if (data != nullptr) {
    // Xlib hands out format 32 items as `long`, whatever its size: 3 items are 24 bytes where a
    // long has 8. Formats 8 and 16 give 1 and 2 bytes per item.
    const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    out.bytes.assign(reinterpret_cast<const char*>(data), count * unit);
    XFree(data);
  }
  return out;
}

// Collects an INCR transfer: each new value of the property is one step,
// deleting it asks for the next, an empty step ends it.
std::optional<std::string> take_incr(Display* dpy, Window window, Atom property, Clock::time_point deadline) {
  std::string all;
  for (;;) {
    XEvent ev;
    const bool arrived = wait_for_event(dpy, ev, deadline, [&](const XEvent& e) {
      return e.type == PropertyNotify && e.xproperty.window == window && e.xproperty.atom == property &&
             e.xproperty.state == PropertyNewValue;
    });
    if (!arrived) return std::nullopt;
    const PropertyValue step = take_property(dpy, window, property);
    if (step.bytes.empty()) return all;
    all += step.bytes;
  }
}

}  // namespace

std::optional<std::pair<std::string, std::string>> read_clipboard_target(const std::vector<std::string>& targets,
                                                                         std::chrono::milliseconds limit) {
  // Set once, so `limit` bounds the whole read and not each target or step.
  const Clock::time_point deadline = Clock::now() + limit;
  Connection conn;
  Display* dpy = conn.dpy;
  if (dpy == nullptr) return std::nullopt;
  const Atom clipboard = XInternAtom(dpy, "CLIPBOARD", False);
  if (XGetSelectionOwner(dpy, clipboard) == None) return std::nullopt;
  const Atom property = XInternAtom(dpy, "QUORIN_CLIPBOARD_READ", False);
  const Atom incr = XInternAtom(dpy, "INCR", False);
  XSetWindowAttributes attrs{};
  // Needed by take_incr, which waits for PropertyNotify. SelectionNotify arrives without being
  // selected.
  attrs.event_mask = PropertyChangeMask;
  const Window window = XCreateWindow(dpy, DefaultRootWindow(dpy), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                                      CopyFromParent, CWEventMask, &attrs);
  for (const std::string& name : targets) {
    const Atom target = XInternAtom(dpy, name.c_str(), False);
    XConvertSelection(dpy, clipboard, target, property, window, CurrentTime);
    XFlush(dpy);
    XEvent ev;
    const bool answered = wait_for_event(dpy, ev, deadline, [&](const XEvent& e) {
      return e.type == SelectionNotify && e.xselection.requestor == window && e.xselection.target == target;
    });
    if (!answered) return std::nullopt;
    // The owner cannot convert to this target; the next one is tried.
    if (ev.xselection.property == None) continue;
    const PropertyValue value = take_property(dpy, window, property);
    if (value.type == incr) {
      // The read above deleted the INCR marker, which tells the owner to start. The marker's own
      // PropertyNotify came before the SelectionNotify and was dropped by that wait, so it is not
      // mistaken for the first step.
      std::optional<std::string> whole = take_incr(dpy, window, property, deadline);
      if (!whole) return std::nullopt;
      return std::pair{name, std::move(*whole)};
    }
    if (value.type == None) continue;
    return std::pair{name, value.bytes};
  }
  return std::nullopt;
}

}  // namespace quorin::platform
