/*
 * Runs one outgoing file drag on a private X connection and thread. start() frees the toolkit's
 * pointer hold, opens the connection and spawns the thread, whose Session makes the windows, takes
 * the selection, grabs the pointer and then handles X events until an outcome is known. Pointer
 * motion picks a target and sends it enter, position and leave messages; its status replies decide
 * whether releasing the button becomes a drop or a refusal. The handle and the thread share one
 * State: the handle sets the stop flag, and the thread publishes the outcome under the mutex.
 */
#include "platform/transfer/xdnd_source.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "base/named_thread.h"
#include "platform/transfer/x11_incr_sender.h"

namespace quorin::platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIconSize = 32;
constexpr int kIconStep = 6;         // each further item: 6 px right and 6 px up
constexpr int kMostIconsShown = 8;   // a long list shows its first few only
constexpr int kIconOffset = 14;      // the pictures sit this far off the hot spot
constexpr long kOurVersion = 5;

// Targets may vanish during a drag; the errors that causes on our
// connection are expected. Errors on any other connection go to the
// handler that was set before.
std::atomic<Display*> g_drag_display{nullptr};
// Written once, when ignore_drag_errors is installed. Installing it a second time would store
// ignore_drag_errors here as its own predecessor, and errors of other connections would then
// recurse without end.
XErrorHandler g_previous_drag_error_handler = nullptr;
std::once_flag g_handler_once;

// Xlib has one error handler for the whole process, so the connection is what tells the drag's
// errors from the toolkit's. Returning 0 lets the program go on, where Xlib's default handler
// would exit.
int ignore_drag_errors(Display* dpy, XErrorEvent* error) {
  if (dpy == g_drag_display.load() || g_previous_drag_error_handler == nullptr) return 0;
  return g_previous_drag_error_handler(dpy, error);
}

// What lies under the pointer; a window of None means there is nothing there to drop on.
struct Target {
  Window window = None;
  Window send_to = None;  // the window's XdndProxy, else the window
  // The lower of the target's version and ours. The enter message carries it in its top byte, so 5
  // goes out as 5 << 24 = 0x05000000.
  long version = 0;
  // Only the window counts, so leave and enter go out when the pointer changes windows and not on
  // each motion inside one.
  bool operator==(const Target& o) const { return window == o.window; }
};

// The state of one drag, used only on the drag's thread. It neither opens nor closes the
// connection, which must outlive it because the destructor still sends requests.
class Session {
 public:
  Session(Display* dpy, const XdndDragRequest& request) : dpy_(dpy), request_(request) {}
  // Also correct after a run that ended early, since handles never created are still None or null.
  // Destroying source_ gives up the selection too, as the server drops ownership along with the
  // owner's window.
  ~Session() {
    if (icon_image_ != nullptr) XDestroyImage(icon_image_);
    if (icon_ != None) XDestroyWindow(dpy_, icon_);
    if (source_ != None) XDestroyWindow(dpy_, source_);
    XUngrabPointer(dpy_, CurrentTime);
    XUngrabKeyboard(dpy_, CurrentTime);
    XFlush(dpy_);
  }

  XdndOutcome run(const std::atomic<bool>& stop);

 private:
  Atom atom(const char* name) { return XInternAtom(dpy_, name, False); }
  void make_windows();
  void draw_icons();
  bool grab();
  std::optional<long> aware_version(Window w);
  Window proxy_of(Window w);
  Target find_target(int x, int y);
  void send(Atom type, long l1, long l2, long l3, long l4);
  void moved_to(int x, int y, Time time);
  void send_position();
  void answer(const XSelectionRequestEvent& req);
  std::optional<XdndOutcome> client_message(const XClientMessageEvent& e);
  std::optional<XdndOutcome> after_release();

  Display* dpy_;
  // A reference, not a copy: the request must live as long as the session. The thread's share of
  // State sees to that.
  const XdndDragRequest& request_;
  Window root_ = None, source_ = None, icon_ = None;
  XImage* icon_image_ = nullptr;
  Atom aware_ = None, proxy_ = None, enter_ = None, position_ = None, status_ = None, leave_ = None, drop_ = None,
       finished_ = None, selection_ = None, action_copy_ = None, uri_list_ = None, targets_ = None;

  // Empty until make_windows has the INCR atom, so no event may be handled before that.
  std::optional<X11IncrSender> sender_;
  std::shared_ptr<const std::string> uri_list_data_;
  Target target_;
  // The current target's latest status answer; cleared when the target changes, so one window's
  // consent never counts for the next.
  bool accepted_ = false;
  bool status_pending_ = false;  // a position went out and its status has not come back
  bool position_dirty_ = false;  // the pointer moved while the status was pending
  bool released_ = false;
  // Set once the drop message is out. From then on status messages and Esc are ignored and no
  // leave is sent; only the finished message, the deadline or the stop flag ends the drag.
  bool dropped_ = false;
  int x_ = 0, y_ = 0;
  // Server time of the last motion or release, passed on in position and drop messages;
  // CurrentTime until the first such event.
  Time time_ = CurrentTime;
  // Checked only once the button is up, so a drag with the button held has no time limit.
  Clock::time_point deadline_{};
};

// Must run first: all other steps use the root window, atoms and sender set here.
void Session::make_windows() {
  root_ = DefaultRootWindow(dpy_);
  aware_ = atom("XdndAware");
  proxy_ = atom("XdndProxy");
  enter_ = atom("XdndEnter");
  position_ = atom("XdndPosition");
  status_ = atom("XdndStatus");
  leave_ = atom("XdndLeave");
  drop_ = atom("XdndDrop");
  finished_ = atom("XdndFinished");
  selection_ = atom("XdndSelection");
  action_copy_ = atom("XdndActionCopy");
  sender_.emplace(atom("INCR"));
  uri_list_ = atom("text/uri-list");
  targets_ = atom("TARGETS");

  XSetWindowAttributes hidden{};
  hidden.override_redirect = True;
  // Never mapped. It owns the selection, and its id goes in every message as the sender, which is
  // where targets address their replies.
  source_ = XCreateWindow(dpy_, root_, -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent, CWOverrideRedirect, &hidden);

  // At least 1, so an empty list still shows one picture. Three items give a side of 32 + 6 * 2 =
  // 44 px; eight or more give 32 + 6 * 7 = 74 px.
  const int shown = std::clamp(static_cast<int>(request_.folders.size()), 1, kMostIconsShown);
  const int side = kIconSize + kIconStep * (shown - 1);
  XSetWindowAttributes attrs{};
  attrs.override_redirect = True;
  attrs.save_under = True;
  attrs.background_pixel = WhitePixel(dpy_, DefaultScreen(dpy_));
  attrs.event_mask = ExposureMask;
  // Starts wholly off the screen, because it is mapped before the pointer's position is known;
  // moved_to brings it to the pointer.
  icon_ = XCreateWindow(dpy_, root_, -side, -side, static_cast<unsigned>(side), static_cast<unsigned>(side), 0,
                        CopyFromParent, InputOutput, CopyFromParent,
                        CWOverrideRedirect | CWSaveUnder | CWBackPixel | CWEventMask, &attrs);
  draw_icons();
  XMapRaised(dpy_, icon_);
}

// A page with a folded corner for a file, a tabbed box for a folder; item
// i sits 6 px right of and 6 px above item i - 1.
void Session::draw_icons() {
  const int screen = DefaultScreen(dpy_);
  Visual* visual = DefaultVisual(dpy_, screen);
  const int depth = DefaultDepth(dpy_, screen);
  if (depth != 24 && depth != 32) return;  // the plain background stands in
  // Must give the same side as in make_windows, or the image would not fit the window.
  const int shown = std::clamp(static_cast<int>(request_.folders.size()), 1, kMostIconsShown);
  const int side = kIconSize + kIconStep * (shown - 1);
  // Allocated with calloc because XDestroyImage later releases the pixels with the C library's
  // free.
  auto* pixels = static_cast<std::uint32_t*>(std::calloc(static_cast<std::size_t>(side * side), 4));
  if (pixels == nullptr) return;
  std::fill(pixels, pixels + side * side, 0x00E8E8E8U);
  for (int i = 0; i < shown; ++i) {
    // The bounds check matters for an empty list, where one picture is drawn with no flag behind
    // it; it comes out as a file.
    const bool folder = i < static_cast<int>(request_.folders.size()) && request_.folders[static_cast<std::size_t>(i)];
    const int ox = kIconStep * i;
    // Rows count downwards, so the first item is lowest. With three items, item 0 starts at (0,
    // 12) and item 2 at (12, 0), and later items paint over earlier ones.
    const int oy = kIconStep * (shown - 1 - i);
    for (int y = 0; y < kIconSize; ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        std::uint32_t colour = 0;
        if (folder) {
          const bool inside = y >= 6 && y < 28 && x >= 1 && x < 31;
          const bool tab = y >= 3 && y < 6 && x >= 2 && x < 14;
          if (!inside && !tab) continue;
          const bool edge = y == 3 || y == 27 || x == 1 || x == 30 || (tab && (x == 2 || x == 13));
          colour = edge ? 0x2F5F9FU : 0x5A96DCU;
        } else {
          // The last condition cuts the top right corner along a diagonal. In row 5, x = 24 is on
          // the cut and drawn as edge, 20 to 23 are the fold, and 25 and 26 stay background.
          const bool inside = x >= 5 && x < 27 && y >= 1 && y < 31 && !(x >= 20 && y < 8 && (x - 20) > y - 1);
          if (!inside) continue;
          const bool edge = x == 5 || x == 26 || y == 1 || y == 30 || (x >= 20 && y < 8 && (x - 20) == y - 1);
          const bool fold = x >= 20 && y < 8 && (x - 20) < y - 1;
          colour = edge ? 0x707070U : fold ? 0xD0D0D0U : 0xFAFAFAU;
        }
        // Stays within the buffer: the largest row and column are both 6 * (shown - 1) + 31, which
        // is side - 1.
        pixels[(oy + y) * side + ox + x] = colour;
      }
    }
  }
  icon_image_ = XCreateImage(dpy_, visual, static_cast<unsigned>(depth), ZPixmap, 0, reinterpret_cast<char*>(pixels),
                             static_cast<unsigned>(side), static_cast<unsigned>(side), 32, 0);
  // Only a created image takes over the pixels, so on failure they are freed here. Without an
  // image the Expose handler draws nothing and the window's background shows.
  if (icon_image_ == nullptr) std::free(pixels);
}

// The toolkit lets go on another connection, and the server promises no order between two
// connections, hence the retries: 50 tries with 10 ms pauses, about half a second, before the drag
// counts as failed.
bool Session::grab() {
  // The toolkit's release of its own hold may still be on its way.
  for (int attempt = 0; attempt < 50; ++attempt) {
    const int got = XGrabPointer(dpy_, root_, False, PointerMotionMask | ButtonReleaseMask | ButtonPressMask,
                                 GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (got == GrabSuccess) {
      // Needed for Esc only. Its result is not checked, so the drag goes on without the keyboard
      // too.
      XGrabKeyboard(dpy_, root_, False, GrabModeAsync, GrabModeAsync, CurrentTime);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::optional<long> Session::aware_version(Window w) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<long> version;
  if (XGetWindowProperty(dpy_, w, aware_, 0, 1, False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      type == XA_ATOM && format == 32 && count == 1 && data != nullptr) {
    // Xlib returns 32-bit property items as longs, 8 bytes each on 64-bit systems, so the value is
    // read as an Atom and not as a 32-bit integer.
    version = static_cast<long>(*reinterpret_cast<Atom*>(data));
  }
  if (data != nullptr) XFree(data);
  return version;
}

// A proxy counts only when it names itself as its own proxy, as the
// protocol asks, so a stale property never redirects the drag.
Window Session::proxy_of(Window w) {
  auto read = [&](Window from) -> Window {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(dpy_, from, proxy_, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && count == 1 && data != nullptr) {
      found = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return found;
  };
  const Window proxy = read(w);
  // A proxy window that has vanished fails the second read and gives None, which also falls back
  // to the window itself.
  if (proxy == None || read(proxy) != proxy) return w;
  return proxy;
}

// Each round asks which child of w holds the point and steps into it. The outermost window that
// announces version 3 or later wins; running out of children, or 64 levels, means no target.
Target Session::find_target(int x, int y) {
  Window w = root_;
  for (int depth = 0; depth < 64; ++depth) {
    int wx = 0, wy = 0;
    Window child = None;
    if (!XTranslateCoordinates(dpy_, root_, w, x, y, &wx, &wy, &child) || child == None) return {};
    w = child;
    // The drag's own pictures are never a target, nor is whatever lies beneath them.
    if (w == icon_) return {};
    if (const auto version = aware_version(w); version && *version >= 3) {
      return Target{w, proxy_of(w), std::min(*version, kOurVersion)};
    }
  }
  return {};
}

void Session::send(Atom type, long l1, long l2, long l3, long l4) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.display = dpy_;
  // Names the real target even when the event is delivered to its proxy, so the proxy can tell
  // which window is meant.
  e.xclient.window = target_.window;
  e.xclient.message_type = type;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(source_);
  e.xclient.data.l[1] = l1;
  e.xclient.data.l[2] = l2;
  e.xclient.data.l[3] = l3;
  e.xclient.data.l[4] = l4;
  // With an empty event mask the server delivers to the client that created the window, whatever
  // events that client selected.
  XSendEvent(dpy_, target_.send_to, False, NoEventMask, &e);
  XFlush(dpy_);
}

void Session::send_position() {
  // Root coordinates share one value, x in the high 16 bits and y in the low: (300, 200) becomes
  // 300 * 65536 + 200 = 19661000.
  send(position_, 0, (static_cast<long>(x_) << 16) | (y_ & 0xFFFF), static_cast<long>(time_),
       static_cast<long>(action_copy_));
  status_pending_ = true;
  position_dirty_ = false;
}

// Keeps at most one position unanswered per target. Motion during the wait only marks the position
// dirty, and the status reply then sends the newest one, so a slow target is not flooded.
void Session::moved_to(int x, int y, Time time) {
  x_ = x;
  y_ = y;
  time_ = time;
  XMoveWindow(dpy_, icon_, x + kIconOffset, y + kIconOffset);
  const Target found = find_target(x, y);
  if (!(found == target_)) {
    // Must come before target_ is replaced, because send() addresses whatever target_ holds.
    if (target_.window != None) send(leave_, 0, 0, 0, 0);
    target_ = found;
    accepted_ = false;
    // The old target's reply is no longer awaited; if it still arrives, client_message drops it by
    // its sender.
    status_pending_ = false;
    // One type, given in the message itself.
    if (target_.window != None) send(enter_, target_.version << 24, static_cast<long>(uri_list_), 0, 0);
  }
  if (target_.window == None) return;
  if (status_pending_) {
    position_dirty_ = true;
  } else {
    send_position();
  }
}

void Session::answer(const XSelectionRequestEvent& req) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = dpy_;
  reply.xselection.requestor = req.requestor;
  reply.xselection.selection = req.selection;
  reply.xselection.target = req.target;
  reply.xselection.time = req.time;
  // None tells the requestor it was refused; this stands for any other selection or target.
  reply.xselection.property = None;
  // Older clients may leave the property out; the convention is then to use the target's name as
  // the property.
  const Atom property = req.property != None ? req.property : req.target;
  if (req.selection == selection_ && req.target == uri_list_) {
    // A long list goes in INCR steps: one request may not carry it.
    if (!uri_list_data_) uri_list_data_ = std::make_shared<const std::string>(request_.uri_list);
    sender_->put(dpy_, req.requestor, property, uri_list_, uri_list_data_);
    reply.xselection.property = property;
  } else if (req.selection == selection_ && req.target == targets_) {
    const Atom offered[] = {targets_, uri_list_};
    XChangeProperty(dpy_, req.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered), 2);
    reply.xselection.property = property;
  }
  // Sent last: the requestor reads the property as soon as this notice arrives, so the data must
  // already be on its way.
  XSendEvent(dpy_, req.requestor, False, NoEventMask, &reply);
  XFlush(dpy_);
}

// Decides what the release means, and may run twice: at the release itself and, if a status was
// still due, again when it comes. None means the drag still waits for that status or for the
// finished message.
std::optional<XdndOutcome> Session::after_release() {
  if (status_pending_) return std::nullopt;  // the answer to the last position decides
  if (target_.window == None || !accepted_) {
    if (target_.window != None) send(leave_, 0, 0, 0, 0);
    return XdndOutcome::Refused;
  }
  send(drop_, 0, static_cast<long>(time_), 0, 0);
  dropped_ = true;
  // The limit starts afresh at the drop. With 5000 ms, a target may take nearly 5 s over its
  // status and another 5 s to finish.
  deadline_ = Clock::now() + request_.finish_limit;
  return std::nullopt;
}

std::optional<XdndOutcome> Session::client_message(const XClientMessageEvent& e) {
  const auto from = static_cast<Window>(e.data.l[0]);
  // Targets put their own window in the first field, so late replies from a window the pointer has
  // left end here.
  if (from != target_.window) return std::nullopt;
  if (e.message_type == status_ && !dropped_) {
    status_pending_ = false;
    accepted_ = (e.data.l[1] & 1) != 0;
    // Comes before the dirty check: once the button is up, this answer settles the drag and no
    // further position is sent.
    if (released_) return after_release();
    if (position_dirty_) send_position();
    return std::nullopt;
  }
  if (e.message_type == finished_ && dropped_) {
    // Before version 5 the message carries no result.
    const bool ok = target_.version < 5 || (e.data.l[1] & 1) != 0;
    return ok ? XdndOutcome::Dropped : XdndOutcome::Refused;
  }
  return std::nullopt;
}

XdndOutcome Session::run(const std::atomic<bool>& stop) {
  make_windows();
  // Taken before the first enter message, since a target may ask for the list as soon as it hears
  // of the drag.
  XSetSelectionOwner(dpy_, selection_, source_, CurrentTime);
  if (!grab()) return XdndOutcome::Failed;
  {
    Window r = None, c = None;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    // The grab brings no motion event by itself, so the starting position is asked for; a target
    // already under the pointer is entered without waiting for a move.
    XQueryPointer(dpy_, root_, &r, &c, &rx, &ry, &wx, &wy, &mask);
    moved_to(rx, ry, CurrentTime);
    // Let go before the grab took hold: the drop is where the pointer is.
    if ((mask & Button1Mask) == 0) {
      // That release was never reported to this connection, so without this the loop would wait
      // for it forever.
      released_ = true;
      if (auto end = after_release()) return *end;
    }
  }
  XFlush(dpy_);
  // Covers the early release above, which waits for a status without passing through the
  // ButtonRelease case.
  deadline_ = Clock::now() + request_.finish_limit;
  pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
  while (!stop.load()) {
    // Bounds both waits after the release, for the status and for the finished message. A target
    // that has not been sent the drop is still told to leave.
    if (released_ && Clock::now() >= deadline_) {
      if (!dropped_ && target_.window != None) send(leave_, 0, 0, 0, 0);
      return XdndOutcome::TimedOut;
    }
    // XPending sends buffered requests and counts events Xlib has already read, which poll on the
    // socket would miss. The 50 ms wait bounds how late the stop flag or deadline is noticed.
    if (XPending(dpy_) == 0) {
      ::poll(&fd, 1, 50);
      continue;
    }
    XEvent e;
    XNextEvent(dpy_, &e);
    std::optional<XdndOutcome> end;
    switch (e.type) {
      case MotionNotify:
        if (released_) break;
        // Only the latest position matters.
        while (XCheckTypedEvent(dpy_, MotionNotify, &e)) {
        }
        moved_to(e.xmotion.x_root, e.xmotion.y_root, e.xmotion.time);
        break;
      case ButtonRelease:
        if (released_ || e.xbutton.button != Button1) break;
        released_ = true;
        // The drop message carries the time of the release, not that of the last motion.
        time_ = e.xbutton.time;
        XUnmapWindow(dpy_, icon_);
        deadline_ = Clock::now() + request_.finish_limit;
        end = after_release();
        break;
      case KeyPress:
        // Esc still works between the release and the drop, while a status is awaited; once the
        // drop is sent the target is at work and the key does nothing.
        if (!dropped_ && XLookupKeysym(&e.xkey, 0) == XK_Escape) {
          if (target_.window != None) send(leave_, 0, 0, 0, 0);
          end = XdndOutcome::Cancelled;
        }
        break;
      case ClientMessage: end = client_message(e.xclient); break;
      case SelectionRequest: answer(e.xselectionrequest); break;
      // Moves on the transfers begun in answer(): in INCR the receiver deletes the property to ask
      // for the next piece.
      case PropertyNotify: sender_->step(dpy_, e.xproperty); break;
      case DestroyNotify: sender_->forget(e.xdestroywindow.window); break;
      case Expose:
        if (e.xexpose.window == icon_ && icon_image_ != nullptr) {
          XPutImage(dpy_, icon_, DefaultGC(dpy_, DefaultScreen(dpy_)), icon_image_, 0, 0, 0, 0,
                    static_cast<unsigned>(icon_image_->width), static_cast<unsigned>(icon_image_->height));
        }
        break;
      default: break;
    }
    if (end) return *end;
  }
  // Reached only through the stop flag. The outcome is Cancelled even if the drop had already been
  // sent.
  if (!dropped_ && target_.window != None) send(leave_, 0, 0, 0, 0);
  return XdndOutcome::Cancelled;
}

// The button's real release goes to the drag's grab, never to the toolkit,
// which would then take the next press for a repeat of a button still down
// and drop it: the first click after the drag would be lost. The toolkit
// window is told of a release now instead.
void tell_toolkit_button_released(Display* dpy, Window window) {
  Window root = None, child = None;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned int mask = 0;
  XQueryPointer(dpy, window, &root, &child, &root_x, &root_y, &x, &y, &mask);
  XEvent e{};
  e.xbutton.type = ButtonRelease;
  e.xbutton.display = dpy;
  e.xbutton.window = window;
  e.xbutton.root = root;
  e.xbutton.time = CurrentTime;
  e.xbutton.x = x;
  e.xbutton.y = y;
  e.xbutton.x_root = root_x;
  e.xbutton.y_root = root_y;
  // Read while the button is normally still down, so it includes that button, just as the state of
  // a real release does.
  e.xbutton.state = mask;
  e.xbutton.button = Button1;
  e.xbutton.same_screen = True;
  XSendEvent(dpy, window, False, ButtonReleaseMask, &e);
}

// The toolkit holds the pointer while its button is down; the drag cannot
// take it before that hold is let go.
std::string release_toolkit_hold(void* toolkit_window) {
  // Returns the name of the toolkit's display so that the drag opens its own connection to the
  // same server. Without an X11 toolkit window the name is empty, and start() falls back to the
  // default display.
  SDL_CaptureMouse(SDL_FALSE);
  if (toolkit_window == nullptr) return {};
  SDL_SysWMinfo info;
  // SDL reads the version to learn the layout of the structure, so it must be filled in before the
  // call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(static_cast<SDL_Window*>(toolkit_window), &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return {};
  }
  Display* dpy = info.info.x11.display;
  // Has to go over the toolkit's own connection, as a client can only release its own grab.
  XUngrabPointer(dpy, CurrentTime);
  tell_toolkit_button_released(dpy, info.info.x11.window);
  XFlush(dpy);
  const char* name = DisplayString(info.info.x11.display);
  return name != nullptr ? name : "";
}

}  // namespace

// Held by both the handle and the thread. The mutex guards the outcome alone; the request is set
// before the thread starts and only read afterwards.
struct XdndDragSource::State {
  XdndDragRequest request;
  std::atomic<bool> stop{false};
  mutable std::mutex mutex;
  mutable std::condition_variable ended;
  std::optional<XdndOutcome> outcome;
  std::thread thread;

  void finish(XdndOutcome o) {
    {
      const std::lock_guard lock(mutex);
      outcome = o;
    }
    ended.notify_all();
  }
};

std::expected<std::unique_ptr<XdndDragSource>, std::string> XdndDragSource::start(XdndDragRequest request) {
  const std::string display_name = release_toolkit_hold(request.toolkit_window);
  Display* dpy = XOpenDisplay(display_name.empty() ? nullptr : display_name.c_str());
  if (dpy == nullptr) return std::unexpected(std::string("no X display"));
  // Once per process, and before the thread sends any request whose error it should absorb.
  std::call_once(g_handler_once, [] { g_previous_drag_error_handler = XSetErrorHandler(ignore_drag_errors); });
  auto state = std::make_shared<State>();
  state->request = std::move(request);
  auto started = base::spawn_named("xdnd-source", [state, dpy] {
    g_drag_display.store(dpy);
    XdndOutcome outcome = XdndOutcome::Failed;
    {
      // The inner scope ends the session before the connection closes, since its destructor still
      // uses the connection.
      Session session(dpy, state->request);
      outcome = session.run(state->stop);
    }
    g_drag_display.store(nullptr);
    XCloseDisplay(dpy);
    // Comes last, so whoever sees an outcome knows that the windows, grabs and connection are
    // already gone.
    state->finish(outcome);
  });
  // The connection belongs to the thread once that runs; if it never started, it is closed here.
  if (!started) {
    XCloseDisplay(dpy);
    return std::unexpected(started.error());
  }
  state->thread = std::move(*started);
  return std::unique_ptr<XdndDragSource>(new XdndDragSource(std::move(state)));
}

XdndDragSource::XdndDragSource(std::shared_ptr<State> state) : state_(std::move(state)) {}

XdndDragSource::~XdndDragSource() {
  state_->stop.store(true);
  // Waits while state_ is still held. State contains the thread object, and destroying that
  // unjoined would terminate the program.
  if (state_->thread.joinable()) state_->thread.join();
}

std::optional<XdndOutcome> XdndDragSource::outcome() const {
  const std::lock_guard lock(state_->mutex);
  return state_->outcome;
}

std::optional<XdndOutcome> XdndDragSource::wait(std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  // The condition returns at once for a drag that has already ended and sees through spurious
  // wake-ups; at the limit the outcome is still none.
  state_->ended.wait_for(lock, limit, [&] { return state_->outcome.has_value(); });
  return state_->outcome;
}

}  // namespace quorin::platform
