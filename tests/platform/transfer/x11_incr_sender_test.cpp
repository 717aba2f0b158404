// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/transfer/x11_incr_sender.h"

namespace quorin::platform {
namespace {

// Two connections, as an owner and a requestor in different programs
// would have: the requestor's window receives what the sender writes.
struct Pair {
  Display* owner = XOpenDisplay(nullptr);
  Display* requestor = XOpenDisplay(nullptr);
  ~Pair() {
    if (owner != nullptr) XCloseDisplay(owner);
    if (requestor != nullptr) XCloseDisplay(requestor);
  }
};

// Reads and deletes the property on the requestor's side.
std::string take(Display* d, Window w, Atom property, Atom& type) {
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(d, w, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &after, &data);
  const std::size_t unit = format == 32 ? sizeof(long) : 1;
  std::string out = data != nullptr ? std::string(reinterpret_cast<char*>(data), count * unit) : std::string();
  if (data != nullptr) XFree(data);
  XSync(d, False);
  return out;
}

// The owner answers every property deletion it has seen so far.
void serve(Display* owner, X11IncrSender& sender) {
  XSync(owner, False);
  while (XPending(owner) > 0) {
    XEvent e;
    XNextEvent(owner, &e);
    if (e.type == PropertyNotify) sender.step(owner, e.xproperty);
  }
  // The requestor reads over its own connection: only a round trip makes
  // sure the server has stored the step before it asks.
  XSync(owner, False);
}

TEST(X11IncrSender, ALongAnswerArrivesWholeInStepsAndAShortOneInOneProperty) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  Pair x;
  ASSERT_NE(x.owner, nullptr);
  ASSERT_NE(x.requestor, nullptr);
  const Window w = XCreateSimpleWindow(x.requestor, DefaultRootWindow(x.requestor), 0, 0, 1, 1, 0, 0, 0);
  XSync(x.requestor, False);
  const Atom property = XInternAtom(x.owner, "QUORIN_TEST_PROPERTY", False);
  const Atom uri_list = XInternAtom(x.owner, "text/uri-list", False);
  const Atom incr = XInternAtom(x.owner, "INCR", False);
  X11IncrSender sender(incr);

  Atom type = None;
  sender.put(x.owner, w, property, uri_list, std::make_shared<const std::string>("file:///a\r\n"), 16);
  XSync(x.owner, False);
  EXPECT_EQ(take(x.requestor, w, property, type), "file:///a\r\n");
  EXPECT_EQ(type, uri_list);
  EXPECT_FALSE(sender.busy());

  std::string list;
  for (int i = 0; i < 20; ++i) list += "file:///folder/item%20" + std::to_string(i) + "\r\n";
  sender.put(x.owner, w, property, uri_list, std::make_shared<const std::string>(list), 16);
  XSync(x.owner, False);
  take(x.requestor, w, property, type);  // the announced size; deleting it asks for the first step
  ASSERT_EQ(type, incr);
  std::string got;
  for (int steps = 0; steps < 1000; ++steps) {
    serve(x.owner, sender);
    const std::string step = take(x.requestor, w, property, type);
    if (step.empty()) break;
    EXPECT_LE(step.size(), 16U);
    got += step;
  }
  serve(x.owner, sender);
  EXPECT_EQ(got, list);
  EXPECT_FALSE(sender.busy());
}

}  // namespace
}  // namespace quorin::platform
