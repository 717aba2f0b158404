/*
 * Sends selection data to other windows through their properties, whole or in steps. put either
 * finishes at once or queues a transfer, and step, fed with the property events of the same
 * connection, moves the matching one forward until an empty write closes it.
 */
#include "platform/transfer/x11_incr_sender.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <utility>

namespace quorin::platform {

void X11IncrSender::put(Display* dpy, Window requestor, Atom property, Atom type,
                        std::shared_ptr<const std::string> data, std::size_t chunk) {
  // A step of 0 bytes would look like the end of the data, so the size is at least 1.
  chunk = std::max<std::size_t>(chunk, 1);
  if (data->size() <= chunk) {
    XChangeProperty(dpy, requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data->data()), static_cast<int>(data->size()));
    return;
  }
  // Too large for one property: announce the size, then hand out a step
  // each time the requestor deletes the property.
  XSelectInput(dpy, requestor, PropertyChangeMask);
  // Xlib reads format 32 data as an array of long, whatever the width of long.
  const long size = static_cast<long>(data->size());
  XChangeProperty(dpy, requestor, property, incr_, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&size),
                  1);
  transfers_.push_back(Transfer{.requestor = requestor,
                                .property = property,
                                .type = type,
                                .data = std::move(data),
                                .chunk = chunk,
                                .sent = 0});
}

bool X11IncrSender::step(Display* dpy, const XPropertyEvent& ev) {
  if (ev.state != PropertyDelete) return false;
  const auto it = std::ranges::find_if(
      transfers_, [&](const Transfer& t) { return t.requestor == ev.window && t.property == ev.atom; });
  if (it == transfers_.end()) return false;
  // With 150000 bytes and a chunk of 65536 the steps carry 65536, 65536, 18928 and then 0 bytes.
  const std::size_t n = std::min(it->chunk, it->data->size() - it->sent);
  XChangeProperty(dpy, it->requestor, it->property, it->type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(it->data->data() + it->sent), static_cast<int>(n));
  it->sent += n;
  if (n == 0) {
    // The empty step ends the transfer.
    XSelectInput(dpy, it->requestor, NoEventMask);
    transfers_.erase(it);
  }
  XFlush(dpy);
  return true;
}

// Makes no X request, since the window may no longer exist.
void X11IncrSender::forget(Window requestor) {
  std::erase_if(transfers_, [&](const Transfer& t) { return t.requestor == requestor; });
}

}  // namespace quorin::platform
