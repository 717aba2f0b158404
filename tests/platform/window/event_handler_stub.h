#pragma once

#include <cstdint>

#include "platform/window/event_loop.h"

namespace quorin::testing {

// An event handler that lets every call pass, for test doubles that override
// only what their test looks at.
class EventHandlerStub : public platform::EventHandler {
 public:
  void new_events(platform::StartCause) override {}
  void resumed() override {}
  void window_event(platform::WindowId, platform::WindowEvent&&) override {}
  void user_event(std::uint8_t) override {}
  void about_to_wait() override {}
  void loop_exiting() override {}
  void quit_requested(int) override {}
};

}  // namespace quorin::testing
