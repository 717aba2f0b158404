#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <list>
#include <memory>
#include <string>

namespace quorin::platform {

// Bytes per INCR step; answers up to this size go in one property.
inline constexpr std::size_t kSelectionChunk = 64 * 1024;

// Hands selection answers (8-bit data) to requestors the way the X
// protocol asks for: a small answer in one property, a large one in INCR
// steps, one each time the requestor deletes the property, so no single
// request exceeds what the server takes.
class X11IncrSender {
 public:
  explicit X11IncrSender(Atom incr) : incr_(incr) {}

  // Writes `data` as `type` into the requestor's property, or announces its
  // size and keeps it for the steps. `chunk` is the step size.
  void put(Display* dpy, Window requestor, Atom property, Atom type, std::shared_ptr<const std::string> data,
           std::size_t chunk = kSelectionChunk);
  // A property change on some window: the next step when it is the
  // deletion of a property a transfer waits on. True when it was one.
  bool step(Display* dpy, const XPropertyEvent& ev);
  // A requestor window went away: its transfers end.
  void forget(Window requestor);
  bool busy() const { return !transfers_.empty(); }

 private:
  struct Transfer {
    Window requestor = None;
    Atom property = None;
    Atom type = None;
    std::shared_ptr<const std::string> data;
    std::size_t chunk = kSelectionChunk;
    std::size_t sent = 0;
  };
  Atom incr_;
  std::list<Transfer> transfers_;
};

}  // namespace quorin::platform
