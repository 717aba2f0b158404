// A small X drag-and-drop peer for window tests.
//
//   xdnd_test_client target X Y W H
//     shows a drop target at that place; on a drop it prints the dropped
//     "text/uri-list" lines (one URI a line) and exits 0.
//   xdnd_test_client source X Y URI...
//     drags the URIs onto the window under the root point (X, Y) and drops
//     them there, answering the selection; exits 0 when the target says it
//     finished.
// Either exits 2 after 20 s without the end.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The atoms both modes use, looked up once per run. Passing False makes the server create a name
// nobody has used yet, so it doesn't matter which peer starts first.
struct Atoms {
  Atom aware, enter, position, status, leave, drop, finished, selection, copy, uri_list, targets, property;
  explicit Atoms(Display* d)
      : aware(XInternAtom(d, "XdndAware", False)),
        enter(XInternAtom(d, "XdndEnter", False)),
        position(XInternAtom(d, "XdndPosition", False)),
        status(XInternAtom(d, "XdndStatus", False)),
        leave(XInternAtom(d, "XdndLeave", False)),
        drop(XInternAtom(d, "XdndDrop", False)),
        finished(XInternAtom(d, "XdndFinished", False)),
        selection(XInternAtom(d, "XdndSelection", False)),
        copy(XInternAtom(d, "XdndActionCopy", False)),
        uri_list(XInternAtom(d, "text/uri-list", False)),
        targets(XInternAtom(d, "TARGETS", False)),
        property(XInternAtom(d, "XDND_TEST_DATA", False)) {}
};

using Clock = std::chrono::steady_clock;

// Takes the next event, or gives false once the deadline passes with none queued. XPending also
// flushes requests and reads the socket, and the 50 ms poll slices keep the deadline checked while
// nothing arrives. An event already queued is returned even after the deadline.
bool next_event(Display* d, XEvent& e, Clock::time_point deadline) {
  pollfd fd{ConnectionNumber(d), POLLIN, 0};
  while (XPending(d) == 0) {
    if (Clock::now() >= deadline) return false;
    ::poll(&fd, 1, 50);
  }
  XNextEvent(d, &e);
  return true;
}

// Sends one XDND message of five longs. The receiver and the window named inside the event are
// separate arguments; with an empty event mask the server delivers to the client that created the
// receiving window.
void send_client(Display* d, Window to, Window about, Atom type, long l0, long l1, long l2, long l3, long l4) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.display = d;
  e.xclient.window = about;
  e.xclient.message_type = type;
  e.xclient.format = 32;
  e.xclient.data.l[0] = l0;
  e.xclient.data.l[1] = l1;
  e.xclient.data.l[2] = l2;
  e.xclient.data.l[3] = l3;
  e.xclient.data.l[4] = l4;
  XSendEvent(d, to, False, NoEventMask, &e);
  XFlush(d);
}

// Reads and deletes a property of 8-bit data (or, for INCR, its size).
std::string take_property(Display* d, Window win, Atom property, Atom& type) {
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so one read takes up to 64 MiB. True deletes the property once
  // it is read to its end, and that deletion is what asks an INCR sender for its next step.
  XGetWindowProperty(d, win, property, 0, 1 << 24, True, AnyPropertyType, &type, &format, &count, &after, &data);
  // Xlib hands over format 32 items as longs, so one item takes 8 bytes where long has 64 bits.
  const std::size_t unit = format == 32 ? sizeof(long) : 1;
  std::string body = data != nullptr ? std::string(reinterpret_cast<char*>(data), count * unit) : std::string();
  if (data != nullptr) XFree(data);
  return body;
}

// Plays the receiving side: answers each position with an acceptance, asks for the data on the
// drop, prints it and reports the end. Returns 0 after that, 2 when the deadline passes first and
// 3 when it passes between INCR steps.
int run_target(Display* d, int x, int y, int w, int h) {
  const Atoms a(d);
  const Window root = DefaultRootWindow(d);
  XSetWindowAttributes attrs{};
  // Keeps the window manager from moving or framing the window, so it stands exactly at the given
  // place.
  attrs.override_redirect = True;
  attrs.background_pixel = 0x3C8C50;
  // Without this mask no PropertyNotify would arrive, and the INCR loop below depends on it.
  attrs.event_mask = PropertyChangeMask;
  const Window win = XCreateWindow(d, root, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), 0,
                                   CopyFromParent, InputOutput, CopyFromParent,
                                   CWOverrideRedirect | CWBackPixel | CWEventMask, &attrs);
  // Held in an Atom because Xlib reads format 32 data as an array of long-sized items.
  const Atom version = 5;
  XChangeProperty(d, win, a.aware, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&version), 1);
  XMapRaised(d, win);
  // The server has handled the mapping before "ready" is printed, so whoever waits for that line
  // can start dragging.
  XSync(d, False);
  std::printf("ready\n");
  std::fflush(stdout);
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  Window source = None;
  XEvent e;
  while (next_event(d, e, deadline)) {
    if (e.type == ClientMessage && e.xclient.message_type == a.enter) {
      source = static_cast<Window>(e.xclient.data.l[0]);
    } else if (e.type == ClientMessage && e.xclient.message_type == a.position) {
      source = static_cast<Window>(e.xclient.data.l[0]);
      // The 1 accepts the drop; the empty rectangle lets the source go on sending positions.
      send_client(d, source, source, a.status, static_cast<long>(win), 1, 0, 0, static_cast<long>(a.copy));
    } else if (e.type == ClientMessage && e.xclient.message_type == a.drop) {
      source = static_cast<Window>(e.xclient.data.l[0]);
      // Uses the drop's own timestamp. The data arrives later, announced by SelectionNotify; a
      // refused conversion carries property None and the loop just waits on.
      XConvertSelection(d, a.selection, a.uri_list, a.property, win, static_cast<Time>(e.xclient.data.l[2]));
      XFlush(d);
    } else if (e.type == SelectionNotify && e.xselection.property != None) {
      Atom type = None;
      std::string body = take_property(d, win, a.property, type);
      // A long list comes in INCR steps, each read and deleted, until an
      // empty one.
      if (type == XInternAtom(d, "INCR", False)) {
        // The body holds only the size announced by INCR, not list data.
        body.clear();
        for (;;) {
          if (!next_event(d, e, deadline)) return 3;
          // Our own deletions raise PropertyNotify too, with state PropertyDelete, and must not be
          // taken for a new step.
          if (e.type != PropertyNotify || e.xproperty.atom != a.property || e.xproperty.state != PropertyNewValue) {
            continue;
          }
          const std::string step = take_property(d, win, a.property, type);
          if (step.empty()) break;
          body += step;
        }
      }
      std::fwrite(body.data(), 1, body.size(), stdout);
      std::fflush(stdout);
      // Sent only after the data is written, since the source may exit on it.
      send_client(d, source, source, a.finished, static_cast<long>(win), 1, static_cast<long>(a.copy), 0, 0);
      return 0;
    }
  }
  return 2;
}

// The first window from the root down that carries XdndAware.
Window target_at(Display* d, const Atoms& a, int x, int y) {
  const Window root = DefaultRootWindow(d);
  Window w = root;
  for (int depth = 0; depth < 64; ++depth) {
    int wx = 0, wy = 0;
    Window child = None;
    // The root point is translated afresh into each window, which yields its child under that
    // point. The root itself is never tested, and frames without the property are passed through.
    if (!XTranslateCoordinates(d, root, w, x, y, &wx, &wy, &child) || child == None) return None;
    w = child;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The call succeeds for a missing property as well and then leaves the type None, so the type
    // decides.
    const bool aware = XGetWindowProperty(d, w, a.aware, 0, 1, False, XA_ATOM, &type, &format, &count, &after,
                                          &data) == Success &&
                       type == XA_ATOM;
    if (data != nullptr) XFree(data);
    if (aware) return w;
  }
  return None;
}

// Plays the dragging side: enter and position go out at once, the drop waits for an accepting
// status, and selection requests are served until the target finishes. Returns 1 without a target
// or on refusal, 2 at the deadline.
int run_source(Display* d, int x, int y, const std::string& list) {
  const Atoms a(d);
  const Window root = DefaultRootWindow(d);
  // Never mapped; it only owns the selection and receives the target's answers.
  const Window src = XCreateSimpleWindow(d, root, -10, -10, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, a.selection, src, CurrentTime);
  const Window target = target_at(d, a, x, y);
  if (target == None) {
    std::fprintf(stderr, "no drop target at %d,%d\n", x, y);
    return 1;
  }
  const long self = static_cast<long>(src);
  // The top byte carries protocol version 5. The clear lowest bit says that the message itself
  // lists all offered types.
  send_client(d, target, target, a.enter, self, 5L << 24, static_cast<long>(a.uri_list), 0, 0);
  // The root point is packed as x in the high and y in the low 16 bits: (100, 50) becomes 6553650.
  send_client(d, target, target, a.position, self, 0, (static_cast<long>(x) << 16) | y, CurrentTime,
              static_cast<long>(a.copy));
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  XEvent e;
  bool dropped = false;
  while (next_event(d, e, deadline)) {
    // A target may send several statuses; the flag keeps the drop to one.
    if (e.type == ClientMessage && e.xclient.message_type == a.status && !dropped) {
      if ((e.xclient.data.l[1] & 1) == 0) {
        send_client(d, target, target, a.leave, self, 0, 0, 0, 0);
        std::fprintf(stderr, "the target refused the drop\n");
        return 1;
      }
      send_client(d, target, target, a.drop, self, 0, CurrentTime, 0, 0);
      dropped = true;
    } else if (e.type == SelectionRequest) {
      const XSelectionRequestEvent& req = e.xselectionrequest;
      XEvent reply{};
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = req.requestor;
      reply.xselection.selection = req.selection;
      reply.xselection.target = req.target;
      reply.xselection.time = req.time;
      // None tells the requestor that the conversion was refused, and it stays so for types other
      // than the URI list.
      reply.xselection.property = None;
      if (req.target == a.uri_list) {
        // The property must be filled before the reply goes out, as the requestor reads it on that
        // notice. The list goes over whole, without INCR.
        XChangeProperty(d, req.requestor, req.property, a.uri_list, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
        reply.xselection.property = req.property;
      }
      XSendEvent(d, req.requestor, False, NoEventMask, &reply);
      XFlush(d);
    } else if (e.type == ClientMessage && e.xclient.message_type == a.finished) {
      std::printf("finished\n");
      return 0;
    }
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr || argc < 4) {
    std::fprintf(stderr, "usage: %s target X Y W H | source X Y URI...\n", argv[0]);
    return 1;
  }
  const std::string mode = argv[1];
  const int x = std::atoi(argv[2]);
  const int y = std::atoi(argv[3]);
  // Stays 1 for an unknown mode or a target call with the wrong number of arguments.
  int code = 1;
  if (mode == "target" && argc == 6) {
    code = run_target(d, x, y, std::atoi(argv[4]), std::atoi(argv[5]));
  } else if (mode == "source") {
    std::string list;
    for (int i = 4; i < argc; ++i) list += std::string(argv[i]) + "\r\n";
    code = run_source(d, x, y, list);
  }
  XCloseDisplay(d);
  return code;
}
