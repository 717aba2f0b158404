/*
 * Owns the CLIPBOARD selection on an X connection of its own, served by one thread. offer() stores
 * the data under the mutex, writes a byte into the wake pipe and waits; the thread claims the
 * selection, records the result and signals back. From then on the thread answers requests from
 * the owned offer, passing the data through the INCR sender. Once that thread runs, only it uses
 * the connection, while callers touch just the fields under the mutex and the write end of the
 * pipe.
 */
#include "platform/transfer/x11_selection_owner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/transfer/x11_incr_sender.h"

namespace quorin::platform {

namespace {

// Requestors may vanish while we answer them; the errors that causes on
// our connection are expected and must not end the program, while errors
// on any other connection keep going to the handler that was set before.
std::atomic<Display*> g_owner_display{nullptr};
// Doubles as the mark that our handler is installed.
XErrorHandler g_previous_owner_error_handler = nullptr;

// The null check covers an error that arrives before the previous handler has been stored.
int ignore_owner_errors(Display* dpy, XErrorEvent* error) {
  if (dpy == g_owner_display.load() || g_previous_owner_error_handler == nullptr) return 0;
  return g_previous_owner_error_handler(dpy, error);
}

}  // namespace

// Shared between the owner object and its thread, which holds a plain pointer to it, so it must
// outlive the thread.
struct X11SelectionOwner::State {
  Display* dpy = nullptr;
  Window window = None;
  Atom clipboard = None, targets = None, timestamp = None, incr = None, atom_pair = None, stamp_property = None;
  int wake[2] = {-1, -1};
  std::thread thread;

  // Shared with callers of offer() and current().
  mutable std::mutex mutex;
  std::condition_variable claimed_cv;
  std::optional<SelectionOffer> pending;
  // Offers are numbered from 1: `requested` is the newest handed in, `claimed` the newest the
  // thread has dealt with, whether the server accepted it or not.
  std::uint64_t requested = 0, claimed = 0;
  bool stop = false;
  std::shared_ptr<const SelectionOffer> owned;

  // Owner thread only.
  Time owned_since = CurrentTime;
  // Optional because it needs the INCR atom, known only once the connection is open.
  std::optional<X11IncrSender> sender;

  // Also cleans up after a start() that failed half way, hence the checks for what was never
  // opened.
  ~State() {
    if (dpy != nullptr) {
      g_owner_display.store(nullptr);
      XCloseDisplay(dpy);
    }
    for (int fd : wake) {
      if (fd >= 0) close(fd);
    }
  }

  void run();
  Time server_time();
  void claim(SelectionOffer offer, std::uint64_t id);
  void answer(const XSelectionRequestEvent& req);
  bool put_answer(Window requestor, Atom property, Atom target);
};

// A timestamp from the server: a zero-length append to our own window's
// property makes it report the time of the change.
Time X11SelectionOwner::State::server_time() {
  XChangeProperty(dpy, window, stamp_property, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
  XEvent ev;
  // Blocks until the event arrives, which relies on the window having been created with
  // PropertyChangeMask.
  XWindowEvent(dpy, window, PropertyChangeMask, &ev);
  return ev.xproperty.time;
}

void X11SelectionOwner::State::claim(SelectionOffer offer, std::uint64_t id) {
  const Time when = server_time();
  XSetSelectionOwner(dpy, clipboard, window, when);
  // XSetSelectionOwner reports no refusal, so the owner is read back. These round trips run before
  // the mutex is taken, so current() is not held up by the server.
  const bool ours = XGetSelectionOwner(dpy, clipboard) == window;
  std::lock_guard lock(mutex);
  if (ours) {
    owned_since = when;
    owned = std::make_shared<const SelectionOffer>(std::move(offer));
  } else {
    owned.reset();  // the server refused: what the clipboard holds is not ours
  }
  // Moves on after a refusal too, so a waiting offer() returns false at once and does not sit out
  // its limit.
  claimed = std::max(claimed, id);
  claimed_cv.notify_all();
}

// Writes the answer into the requestor's property, or returns false when nothing is owned or the
// target is not on offer. Holding its own reference lets it work without the mutex while offer()
// may already be replacing the data.
bool X11SelectionOwner::State::put_answer(Window requestor, Atom property, Atom target) {
  std::shared_ptr<const SelectionOffer> offer;
  {
    std::lock_guard lock(mutex);
    offer = owned;
  }
  if (!offer) return false;
  if (target == targets) {
    // The list names the two targets answered here, then those of the offer, so an offer with one
    // type announces three atoms.
    std::vector<Atom> atoms{targets, timestamp};
    for (const auto& [name, bytes] : offer->targets) atoms.push_back(XInternAtom(dpy, name.c_str(), False));
    XChangeProperty(dpy, requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    return true;
  }
  if (target == timestamp) {
    const long stamp = static_cast<long>(owned_since);
    XChangeProperty(dpy, requestor, property, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&stamp), 1);
    return true;
  }
  char* name = XGetAtomName(dpy, target);
  if (name == nullptr) return false;
  const std::string wanted(name);
  XFree(name);
  const auto found = std::find_if(offer->targets.begin(), offer->targets.end(),
                                  [&](const auto& entry) { return entry.first == wanted; });
  if (found == offer->targets.end()) return false;
  // This pointer refers to the bytes but shares ownership of the whole offer. A long transfer can
  // thus finish from the old data, without a copy, after a newer offer has taken its place.
  sender->put(dpy, requestor, property, target, std::shared_ptr<const std::string>(offer, &found->second));
  return true;
}

void X11SelectionOwner::State::answer(const XSelectionRequestEvent& req) {
  // Very old clients name no property: the target's name is used.
  const Atom property = req.property == None ? req.target : req.property;
  // The property has to be written before the notification below, because the requestor reads it
  // as soon as that arrives.
  const bool given = req.selection == clipboard && put_answer(req.requestor, property, req.target);
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = req.display;
  reply.xselection.requestor = req.requestor;
  reply.xselection.selection = req.selection;
  reply.xselection.target = req.target;
  // None tells the requestor that the request was refused.
  reply.xselection.property = given ? property : None;
  reply.xselection.time = req.time;
  XSendEvent(dpy, req.requestor, False, NoEventMask, &reply);
  XFlush(dpy);
}

// Each round handles the queued X events, then a stop or a pending offer, and sleeps only when
// there was neither.
void X11SelectionOwner::State::run() {
  const int x_fd = ConnectionNumber(dpy);
  for (;;) {
    while (XPending(dpy) > 0) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type == SelectionRequest) {
        answer(ev.xselectionrequest);
      } else if (ev.type == SelectionClear && ev.xselectionclear.selection == clipboard) {
        // A clear older than our latest claim was meant for an earlier one.
        if (ev.xselectionclear.time != CurrentTime && ev.xselectionclear.time < owned_since) continue;
        std::lock_guard lock(mutex);
        owned.reset();
      } else if (ev.type == PropertyNotify && ev.xproperty.window != window) {
        sender->step(dpy, ev.xproperty);
      } else if (ev.type == DestroyNotify) {
        sender->forget(ev.xdestroywindow.window);
      }
    }
    std::optional<SelectionOffer> offer;
    std::uint64_t id = 0;
    {
      std::lock_guard lock(mutex);
      if (stop) return;
      if (pending) {
        offer = std::move(pending);
        // Moving from an optional leaves it engaged, so without the reset the next round would
        // claim an emptied offer.
        pending.reset();
        id = requested;
      }
    }
    if (offer) {
      claim(std::move(*offer), id);
      // The round trips in claim may have read events into Xlib's queue, where poll on the socket
      // would not see them, so the queue is checked again before sleeping.
      continue;
    }
    pollfd fds[2] = {{.fd = x_fd, .events = POLLIN, .revents = 0}, {.fd = wake[0], .events = POLLIN, .revents = 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if ((fds[1].revents & POLLIN) != 0) {
      char drain[64];
      // The pipe is non-blocking, so this ends once it is empty; several wake-ups collapse into
      // one round.
      while (read(wake[0], drain, sizeof drain) > 0) {
      }
    }
  }
}

// Returns null when the display, the pipe or the thread cannot be had.
std::unique_ptr<X11SelectionOwner> X11SelectionOwner::start() {
  auto state = std::make_unique<State>();
  state->dpy = XOpenDisplay(nullptr);
  if (state->dpy == nullptr) return nullptr;
  if (pipe2(state->wake, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  Display* dpy = state->dpy;
  g_owner_display.store(dpy);
  // Installed once per process. A second call would get our own handler back as the previous one,
  // and it would then call itself without end.
  if (g_previous_owner_error_handler == nullptr) g_previous_owner_error_handler = XSetErrorHandler(ignore_owner_errors);
  XSetWindowAttributes attrs{};
  attrs.event_mask = PropertyChangeMask;
  // An input-only window that is never mapped: it exists to own the selection and to receive
  // events.
  state->window = XCreateWindow(dpy, DefaultRootWindow(dpy), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                                CopyFromParent, CWEventMask, &attrs);
  state->clipboard = XInternAtom(dpy, "CLIPBOARD", False);
  state->targets = XInternAtom(dpy, "TARGETS", False);
  state->timestamp = XInternAtom(dpy, "TIMESTAMP", False);
  state->incr = XInternAtom(dpy, "INCR", False);
  state->sender.emplace(state->incr);
  state->stamp_property = XInternAtom(dpy, "QUORIN_CLIPBOARD_TIME", False);
  XFlush(dpy);
  State* raw = state.get();
  try {
    // Started last, because run() reads the connection, atoms and sender without a lock. Moving
    // the unique_ptr afterwards leaves the State at the same address.
    state->thread = std::thread([raw] { raw->run(); });
  } catch (const std::system_error&) {
    return nullptr;
  }
  return std::unique_ptr<X11SelectionOwner>(new X11SelectionOwner(std::move(state)));
}

X11SelectionOwner::X11SelectionOwner(std::unique_ptr<State> state) : state_(std::move(state)) {}

// The byte wakes the thread from poll so that it sees `stop`. The join must come before the State
// is freed, as the thread still uses it.
X11SelectionOwner::~X11SelectionOwner() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(state_->wake[1], &byte, 1);
  state_->thread.join();
}

// Waits up to `limit` for the claim. False means refused or not yet done; after a timeout the
// offer stays pending and may still be claimed.
bool X11SelectionOwner::offer(SelectionOffer offer, std::chrono::milliseconds limit) {
  std::unique_lock lock(state_->mutex);
  // Until the thread has claimed the selection, reads still see the new
  // offer as ours.
  state_->owned = std::make_shared<const SelectionOffer>(offer);
  state_->pending = std::move(offer);
  // If offers 1 and 2 arrive before the thread wakes, only the second is still pending. Its claim
  // sets `claimed` to 2, which releases both callers.
  const std::uint64_t id = ++state_->requested;
  const char byte = 1;
  // The result can be ignored: if the pipe is full, the bytes already in it wake the thread.
  [[maybe_unused]] const ssize_t n = write(state_->wake[1], &byte, 1);
  state_->claimed_cv.wait_for(lock, limit, [&] { return state_->claimed >= id; });
  return state_->claimed >= id && state_->owned != nullptr;
}

// Returns a copy, so the caller can keep it while the clipboard changes.
std::optional<SelectionOffer> X11SelectionOwner::current() const {
  std::lock_guard lock(state_->mutex);
  if (!state_->owned) return std::nullopt;
  return *state_->owned;
}

}  // namespace quorin::platform
