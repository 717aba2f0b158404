#include "platform/window/window_move_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quorin::platform {

namespace {

// The window-manager hint that moves or resizes a window on a client's
// request, and its "move" direction.
constexpr const char* kMoveResizeAtom = "_NET_WM_MOVERESIZE";
constexpr long kMoveDirection = 8;
constexpr long kSourceApplication = 1;

// Whether the running window manager lists the hint among what it supports.
bool manager_supports(Display* display, ::Window root, Atom hint) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  if (supported == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) !=
          Success ||
      data == nullptr) {
    return false;
  }
  bool found = false;
  if (type == XA_ATOM && format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == hint;
  }
  XFree(data);
  return found;
}

}  // namespace

bool x11_begin_move_drag(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  const ::Window own = info.info.x11.window;
  const Atom hint = XInternAtom(display, kMoveResizeAtom, True);
  if (hint == None) return false;

  ::Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned int buttons = 0;
  if (!XQueryPointer(display, own, &root, &child, &root_x, &root_y, &x, &y, &buttons)) return false;
  // A button already up would leave the manager's move running with
  // nothing to end it: the window would follow the pointer.
  if ((buttons & Button1Mask) == 0) return false;
  if (!manager_supports(display, root, hint)) return false;

  // The press grabbed the pointer for this window; the window manager needs
  // it for the move.
  XUngrabPointer(display, CurrentTime);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = own;
  event.xclient.message_type = hint;
  event.xclient.format = 32;
  event.xclient.data.l[0] = root_x;
  event.xclient.data.l[1] = root_y;
  event.xclient.data.l[2] = kMoveDirection;
  event.xclient.data.l[3] = Button1;
  event.xclient.data.l[4] = kSourceApplication;
  const Status sent =
      XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
  return sent != 0;
}

}  // namespace quorin::platform
