// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/event_handler_stub.h"
#include "platform/window/event_loop.h"
#include "platform/window/x11_key_text.h"

namespace quorin::platform {
namespace {

// The X display SDL talks to.
Display* sdl_display(const std::shared_ptr<Window>& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(static_cast<SDL_Window*>(window->native_handle()), &info) != SDL_TRUE) return nullptr;
  return info.info.x11.display;
}

// While the input method is off, SDL sends no text: the loop reads what a
// key types from the X key press SDL passes on in front of its own press
// event. Here the X presses are made up and queued as SDL would.
class XPressRecorder : public testing::EventHandlerStub {
 public:
  EventLoop* loop = nullptr;
  Display* display = nullptr;
  WindowId window = 0;
  std::vector<std::string> seen;

  void resumed() override {
    press(XK_a, ShiftMask);    // "A"
    press(XK_a, ControlMask);  // Control+A types nothing
    press(XK_Return, 0);       // a control character: nothing
    push_key(SDL_SCANCODE_B);  // a press with no X press in front of it
  }
  void window_event(WindowId, WindowEvent&& event) override {
    if (const auto* key = std::get_if<ev::KeyboardInput>(&event)) seen.push_back(key->text);
  }
  void about_to_wait() override { loop->exit(); }

 private:
  void press(KeySym symbol, unsigned int state) {
    SDL_SysWMmsg& msg = messages_.emplace_back();
    SDL_VERSION(&msg.version);
    msg.subsystem = SDL_SYSWM_X11;
    XKeyEvent& x = msg.msg.x11.event.xkey;
    x.type = KeyPress;
    x.display = display;
    x.keycode = XKeysymToKeycode(display, symbol);
    x.state = state;
    SDL_Event e{};
    e.type = SDL_SYSWMEVENT;
    e.syswm.msg = &msg;
    SDL_PushEvent(&e);
    push_key(SDL_SCANCODE_A);
  }
  void push_key(SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
  }
  std::vector<SDL_SysWMmsg> messages_ = [] {
    std::vector<SDL_SysWMmsg> v;
    v.reserve(8);  // the queued events point into it
    return v;
  }();
};

TEST(ImeKeyText, WithTheInputMethodOffKeysTakeTheirTextFromTheXPress) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto loop = create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  auto window = (*loop)->create_window(WindowAttributes{});
  ASSERT_TRUE(window) << window.error();
  (*window)->set_ime_allowed(false);
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
  XPressRecorder h;
  h.loop = loop->get();
  h.display = sdl_display(*window);
  ASSERT_NE(h.display, nullptr);
  h.window = (*window)->id();
  (*loop)->run(h);
  EXPECT_EQ(h.seen, (std::vector<std::string>{"A", "", "", ""}));
}

TEST(ImeKeyText, TheInputMethodSwitchFollowsTheWindowsWish) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto loop = create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);  // it starts off
  auto window = (*loop)->create_window(WindowAttributes{});
  ASSERT_TRUE(window) << window.error();
  (*window)->set_ime_allowed(true);
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE);
  (*window)->set_ime_allowed(false);
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
}

}  // namespace
}  // namespace quorin::platform
