#include <cstdlib>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/window/event_handler_stub.h"
#include "platform/window/event_loop.h"

namespace quorin::platform {
namespace {

// Pushes SDL wheel events and records the wheel events the window gets.
class WheelRecorder : public testing::EventHandlerStub {
 public:
  EventLoop* loop = nullptr;
  WindowId window = 0;
  std::vector<ev::MouseWheel> seen;

  void resumed() override {
    push(0.0F, 1.0F, SDL_MOUSEWHEEL_NORMAL);    // one notch up
    push(0.0F, 1.0F, SDL_MOUSEWHEEL_FLIPPED);   // the same finger movement with natural scrolling
    push(-2.0F, 0.0F, SDL_MOUSEWHEEL_NORMAL);   // a tilt to the left
  }
  void window_event(WindowId, WindowEvent&& event) override {
    if (const auto* wheel = std::get_if<ev::MouseWheel>(&event)) seen.push_back(*wheel);
  }
  void about_to_wait() override { loop->exit(); }

 private:
  void push(float x, float y, Uint32 direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window;
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    SDL_PushEvent(&e);
  }
};

// The wheel arrives as lines with no gesture phase; a flipped device's
// deltas are turned back, so a positive dy always scrolls up.
TEST(WheelEvents, SdlWheelArrivesAsLinesWithFlippedDevicesTurnedBack) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto loop = create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  auto window = (*loop)->create_window(WindowAttributes{});
  ASSERT_TRUE(window) << window.error();
  WheelRecorder h;
  h.loop = loop->get();
  h.window = (*window)->id();
  (*loop)->run(h);
  ASSERT_EQ(h.seen.size(), 3U);
  const double expected[3][2] = {{0, 1}, {0, -1}, {-2, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(h.seen[i].dx, expected[i][0]) << i;
    EXPECT_EQ(h.seen[i].dy, expected[i][1]) << i;
    EXPECT_FALSE(h.seen[i].pixels) << i;
    EXPECT_EQ(h.seen[i].phase, ev::GesturePhase::NoPhase) << i;
  }
}

}  // namespace
}  // namespace quorin::platform
