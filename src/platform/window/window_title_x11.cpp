/*
 * Replaces both title properties on the X window with the title's own bytes, without SDL's
 * conversion.
 */
#include "platform/window/window_title_x11.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace quorin::platform {

void x11_set_utf8_title(SDL_Window* window, std::string_view title) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
  const int length = static_cast<int>(title.size());
  for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    // Format 8 makes the length a byte count, so the view needs no terminator.
    XChangeProperty(display, info.info.x11.window, XInternAtom(display, name, False), utf8, 8, PropModeReplace, bytes,
                    length);
  }
  // Xlib buffers requests; this sends them now.
  XFlush(display);
}

}  // namespace quorin::platform
