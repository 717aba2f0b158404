/*
 * Closes another process's window over X11. The window is found by walking the window tree for its
 * process id, then gets a WM_DELETE_WINDOW message. close_program_window repeats the request until
 * the process ends, and kills it if it does not.
 */
#include "support/x11_window_close.h"

#include "support/wait_until.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <thread>

namespace quorin::testing {

namespace {

// Searches depth first below `root`, testing each child before its own subtree, since a window
// manager may put the window inside a frame. Returns 0 when nothing matches.
Window find_window_of(Display* dpy, Window root, Atom pid_atom, pid_t pid) {
  Window parent = 0, root_ret = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(dpy, root, &root_ret, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long n = 0, rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &rest, &data) ==
            Success &&
        data != nullptr) {
      // Xlib delivers 32-bit property items as longs, which take 8 bytes on 64-bit Linux, hence
      // the cast to unsigned long.
      if (n == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) found = children[i];
      XFree(data);
    }
    if (found == 0) found = find_window_of(dpy, children[i], pid_atom, pid);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

bool request_window_close(pid_t pid, std::chrono::milliseconds timeout) {
  Display* dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) return false;
  const Atom pid_atom = XInternAtom(dpy, "_NET_WM_PID", False);
  const auto until = std::chrono::steady_clock::now() + timeout;
  Window target = 0;
  // The window is mapped in the program's own time.
  within(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()), [&] {
    target = find_window_of(dpy, DefaultRootWindow(dpy), pid_atom, pid);
    XWindowAttributes attrs{};
    // A window that is gone or not yet viewable counts as not found, so the polling goes on.
    if (target != 0 && (!XGetWindowAttributes(dpy, target, &attrs) || attrs.map_state != IsViewable)) target = 0;
    return target != 0;
  });
  if (target != 0) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = target;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, target, False, NoEventMask, &e);
    XFlush(dpy);
  }
  XCloseDisplay(dpy);
  // True means that the request was sent, not that the program obeyed it.
  return target != 0;
}

ClosedProgram close_program_window(RunningProgram& running) {
  bool ended = false;
  for (int attempt = 0; attempt < 10 && !ended; ++attempt) {
    if (exited_within(running, std::chrono::milliseconds(0))) {
      ended = true;  // it ended by itself (no window could be made)
      break;
    }
    request_window_close(running.pid, std::chrono::seconds(5));
    // One try waits up to 5 s for the window and 3 s for the end, so ten take about 80 s at most.
    ended = exited_within(running, std::chrono::seconds(3));
  }
  if (!ended) kill_program(running);
  return ClosedProgram{finish_program(running), ended};
}

}  // namespace quorin::testing
