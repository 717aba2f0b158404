// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/transfer/xdnd_source.h"

namespace quorin::platform {
namespace {

using namespace std::chrono_literals;

// Pumps the toolkit's events until the window shows (a press sent before
// it is mapped goes nowhere).
void wait_until_shown() {
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < until) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) return;
    }
    std::this_thread::sleep_for(10ms);
  }
}

// Pumps the toolkit's events until one of `type` for the left button
// arrives, for at most `limit` (a loaded machine may take a while).
bool left_button_event(Uint32 type, std::chrono::milliseconds limit = 10s) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      if (e.type == type && e.button.button == SDL_BUTTON_LEFT) return true;
    }
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

void send_button(Display* dpy, Window window, int type) {
  XEvent e{};
  e.xbutton.type = type;
  e.xbutton.display = dpy;
  e.xbutton.window = window;
  e.xbutton.root = DefaultRootWindow(dpy);
  e.xbutton.time = CurrentTime;
  e.xbutton.x = 20;
  e.xbutton.y = 20;
  e.xbutton.button = Button1;
  e.xbutton.same_screen = True;
  XSendEvent(dpy, window, False, ButtonPressMask, &e);
  XFlush(dpy);
}

// The drag takes the pointer, so the button's real release never reaches
// the toolkit, which would then drop the next press as a repeat of a button
// still down. Starting the drag tells the toolkit's window the button went
// up.
TEST(XdndDragSource, StartingADragTellsTheToolkitItsButtonWentUp) {
  if (std::getenv("DISPLAY") == nullptr || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display";
  // The toolkit drops a press that comes within a few milliseconds of the
  // window taking the focus (a click that only focuses it); on a loaded
  // machine the window manager's focus and the test's press can land
  // together, so presses count from the first.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_Window* window = SDL_CreateWindow("drag", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_EQ(SDL_GetWindowWMInfo(window, &info), SDL_TRUE);
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  wait_until_shown();
  // The toolkit sees the button go down, as on the press a drag starts from.
  // A press sent while the window is still being mapped can go nowhere:
  // send it again until the toolkit reports it.
  bool pressed = false;
  for (int attempt = 0; attempt < 5 && !pressed; ++attempt) {
    send_button(info.info.x11.display, info.info.x11.window, ButtonPress);
    pressed = left_button_event(SDL_MOUSEBUTTONDOWN, 2s);
  }
  ASSERT_TRUE(pressed);

  auto source = XdndDragSource::start(
      XdndDragRequest{.uri_list = "file:///tmp/x\r\n", .folders = {false}, .toolkit_window = window, .finish_limit = 1s});
  ASSERT_TRUE(source.has_value()) << source.error();
  EXPECT_TRUE(left_button_event(SDL_MOUSEBUTTONUP));
  source->reset();  // ends the drag
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace quorin::platform
