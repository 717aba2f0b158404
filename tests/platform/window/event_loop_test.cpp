#include "platform/window/event_loop.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/event_handler_stub.h"

namespace quorin::platform {
namespace {

// Records what the loop hands on and drives it through a short script.
class ScriptedHandler : public testing::EventHandlerStub {
 public:
  EventLoop* loop = nullptr;
  std::shared_ptr<EventLoopProxy> proxy;
  std::vector<std::string> seen;
  int wakes = 0;

  void new_events(StartCause cause) override {
    if (cause == StartCause::ResumeTimeReached) {
      seen.push_back("deadline");
      deadline_seen_ = true;
    }
  }
  void resumed() override {
    seen.push_back("resumed");
    // Three posts of one code before the loop looks: one event arrives.
    for (int i = 0; i < 3; ++i) proxy->send(7);
  }
  void user_event(std::uint8_t code) override {
    seen.push_back("user " + std::to_string(code));
    if (++wakes == 1) {
      // Posted from another thread after the first was handled: arrives too.
      std::thread([p = proxy] { p->send(7); }).join();
    }
  }
  void about_to_wait() override {
    if (deadline_seen_) {
      loop->exit();
      return;
    }
    if (wakes == 2 && !deadline_) deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
    // Other events of the window system may wake the loop first; the
    // deadline stays until it is reached.
    loop->wait_until(deadline_);
  }
  void loop_exiting() override { seen.push_back("exiting"); }

 private:
  bool deadline_seen_ = false;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
};

TEST(EventLoop, CoalescedUserEventsDeadlinesAndExit) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto loop = create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  ScriptedHandler h;
  h.loop = loop->get();
  h.proxy = (*loop)->create_proxy();
  (*loop)->run(h);
  const std::vector<std::string> expected = {"resumed", "user 7", "user 7", "deadline", "exiting"};
  EXPECT_EQ(h.seen, expected);
  // After the loop is gone the proxy refuses.
  loop->reset();
  EXPECT_FALSE(h.proxy->send(1));
}

// Sends itself the three quit signals once the loop runs and records the
// quit requests they turn into.
class QuitSignalHandler : public testing::EventHandlerStub {
 public:
  EventLoop* loop = nullptr;
  std::vector<int> requests;

  void resumed() override {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::kill(::getpid(), signal);
  }
  void about_to_wait() override { loop->wait_until(std::nullopt); }
  void quit_requested(int signal) override {
    requests.push_back(signal);
    if (requests.size() == 3) loop->exit();
  }
};

// None of them ends the process by itself (SIGHUP's default would): each
// becomes a quit request naming it, so the program can save and quit.
TEST(EventLoop, QuitSignalsBecomeQuitRequests) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto loop = create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  QuitSignalHandler h;
  h.loop = loop->get();
  (*loop)->run(h);
  std::ranges::sort(h.requests);  // another thread may take a signal first
  EXPECT_EQ(h.requests, (std::vector<int>{SIGHUP, SIGINT, SIGTERM}));
}

TEST(EventLoop, WindowsAreCreatedHiddenWithTheirSize) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto loop = create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  WindowAttributes attributes;
  attributes.width = 640;
  attributes.height = 400;
  auto window = (*loop)->create_window(attributes);
  ASSERT_TRUE(window) << window.error();
  EXPECT_EQ((*window)->inner_size(), (std::pair<std::uint32_t, std::uint32_t>{640, 400}));
  EXPECT_NE((*window)->id(), 0u);
  EXPECT_FALSE((*loop)->displays().empty());
  // The test display runs no window manager, so nobody can move the window
  // for us and the press stays with the program.
  EXPECT_FALSE((*window)->begin_move_drag());
}

}  // namespace
}  // namespace quorin::platform
