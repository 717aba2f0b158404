/*
 * Answers a window test's marks over two X connections. A thread blocks on a private connection,
 * notes each new ask value in asked_ and calls wake_. The main thread then works on SDL's own
 * connection: it drains the queue, reads the serial and publishes it. While the thread runs,
 * neither side touches the other's connection; the atomic asked_ carries the news between them.
 */
#include "platform/window/draw_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#include "base/named_thread.h"
#include "base/unique_fd.h"

namespace quorin::platform {

namespace {

constexpr const char* kAskProperty = "_QUORIN_DRAW_ASK";
constexpr const char* kDrawnProperty = "_QUORIN_DRAWN";

// The SDL window's X display and window; none off X11.
std::optional<std::pair<Display*, ::Window>> x11_window_of(const Window& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  auto* sdl = static_cast<SDL_Window*>(window.native_handle());
  if (sdl == nullptr || SDL_GetWindowWMInfo(sdl, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return std::pair{info.info.x11.display, info.info.x11.window};
}

// Whether SDL holds an event the program has not handled yet. The X events
// SDL passes on raw are left out: the mark itself makes one, and the loop
// does nothing with them.
bool sdl_events_waiting() {
  // The two ranges leave out exactly SDL_SYSWMEVENT; with no buffer SDL only counts matches and
  // removes nothing.
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_SYSWMEVENT - 1) > 0 ||
         SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_SYSWMEVENT + 1, SDL_LASTEVENT) > 0;
}

// Owns the private connection and the stop descriptor; main_display_ and window_ belong to SDL and
// must still exist whenever a mark is answered.
class X11DrawProbe final : public DrawProbe {
 public:
  X11DrawProbe(Display* main_display, ::Window window, Display* own, base::UniqueFd stop, std::function<void()> wake)
      : main_display_(main_display), window_(window), own_(own), stop_(std::move(stop)), wake_(std::move(wake)) {
    ask_ = XInternAtom(main_display_, kAskProperty, False);
    drawn_ = XInternAtom(main_display_, kDrawnProperty, False);
    own_ask_ = XInternAtom(own_, kAskProperty, False);
  }
  ~X11DrawProbe() override {
    // A nonzero count makes the eventfd readable, which ends the watcher's unlimited poll. The
    // join must precede XCloseDisplay because the thread reads own_.
    const std::uint64_t one = 1;
    (void)::write(stop_.get(), &one, sizeof one);
    if (watcher_.joinable()) watcher_.join();
    XCloseDisplay(own_);
  }
  X11DrawProbe(const X11DrawProbe&) = delete;
  X11DrawProbe& operator=(const X11DrawProbe&) = delete;

  bool start() {
    // Only events are read on this connection: no request that names the
    // window follows, so the window may go first without an X error.
    XSelectInput(own_, window_, PropertyChangeMask);
    XFlush(own_);
    auto thread = base::spawn_named("draw-probe", [this] { watch(); });
    if (!thread) return false;
    watcher_ = std::move(*thread);
    return true;
  }

  bool asked() const override { return asked_.load(); }

  void answer_if_settled() override {
    // Cleared before the queue is read, so a mark set meanwhile raises the flag again and gets its
    // own answer.
    if (!asked_.exchange(false)) return;
    // The round trip brings every event the server sent before the mark.
    XSync(main_display_, False);
    // XSync leaves the events in Xlib's queue; the pump turns them into the SDL events that the
    // next test looks for.
    SDL_PumpEvents();
    if (sdl_events_waiting()) {
      asked_.store(true);
      return;
    }
    const std::optional<long> serial = read_ask();
    if (!serial) return;
    XChangeProperty(main_display_, window_, drawn_, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&*serial), 1);
    XFlush(main_display_);
  }

 private:
  std::optional<long> read_ask() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int got = XGetWindowProperty(main_display_, window_, ask_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                       &after, &data);
    std::optional<long> serial;
    // Xlib hands 32-bit items over as longs, even where a long has 64 bits. A property that does
    // not exist still returns Success, with type None, so the type test is what rejects it.
    if (got == Success && type == XA_CARDINAL && format == 32 && count == 1) serial = *reinterpret_cast<long*>(data);
    if (data != nullptr) XFree(data);
    return serial;
  }

  void watch() {
    pollfd fds[2] = {{ConnectionNumber(own_), POLLIN, 0}, {stop_.get(), POLLIN, 0}};
    while (true) {
      // Drained before polling: Xlib may already have buffered events, and the socket would not
      // become readable for those.
      while (XPending(own_) > 0) {
        XEvent e;
        XNextEvent(own_, &e);
        // Deleting the property also sends a PropertyNotify; only a new value is a mark.
        if (e.type == PropertyNotify && e.xproperty.atom == own_ask_ && e.xproperty.state == PropertyNewValue) {
          asked_.store(true);
          wake_();
        }
      }
      if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
      if (fds[1].revents != 0 || (fds[0].revents & (POLLHUP | POLLERR)) != 0) return;
    }
  }

  Display* main_display_;
  ::Window window_;
  Display* own_;
  base::UniqueFd stop_;
  std::function<void()> wake_;
  Atom ask_ = None, drawn_ = None, own_ask_ = None;
  std::atomic<bool> asked_{false};
  std::thread watcher_;
};

}  // namespace

bool draw_probe_wanted() {
  const char* value = std::getenv("QUORIN_TEST_PROBE");
  return value != nullptr && std::string_view(value) == "1";
}

std::expected<std::unique_ptr<DrawProbe>, std::string> watch_draw_marks(const Window& window,
                                                                         std::function<void()> wake) {
  const auto x11 = x11_window_of(window);
  if (!x11) return std::unexpected(std::string("the window is not an X11 window"));
  // DisplayString names the server SDL is connected to, so the marks are watched on the same one.
  Display* own = XOpenDisplay(DisplayString(x11->first));
  if (own == nullptr) return std::unexpected(std::string("cannot open the display"));
  base::UniqueFd stop(::eventfd(0, EFD_CLOEXEC));
  if (!stop) {
    XCloseDisplay(own);
    return std::unexpected(std::string("no event descriptor"));
  }
  auto probe = std::make_unique<X11DrawProbe>(x11->first, x11->second, own, std::move(stop), std::move(wake));
  // The probe's destructor closes own here; watcher_ is not joinable then.
  if (!probe->start()) return std::unexpected(std::string("cannot start the probe's thread"));
  return probe;
}

}  // namespace quorin::platform
