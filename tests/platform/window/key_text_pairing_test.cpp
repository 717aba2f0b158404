#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/window/event_handler_stub.h"
#include "platform/window/event_loop.h"

namespace quorin::platform {
namespace {

// Feeds the loop a key press with the text it typed, then a text event with
// no press in front of it, and records what reaches the window.
class TextRecorder : public testing::EventHandlerStub {
 public:
  EventLoop* loop = nullptr;
  Window* shown = nullptr;
  WindowId window = 0;
  std::vector<std::string> seen;

  void resumed() override {
    // Text events come from the input method, which a field turns on.
    shown->set_ime_allowed(true);
    push_key(SDL_KEYDOWN, SDL_SCANCODE_A);
    push_text("a");
    push_key(SDL_KEYUP, SDL_SCANCODE_A);
    push_text("語");
  }
  void window_event(WindowId, WindowEvent&& event) override {
    if (const auto* key = std::get_if<ev::KeyboardInput>(&event)) {
      seen.push_back(std::string(key->pressed ? "press " : "release ") + "text=" + key->text);
    } else if (const auto* commit = std::get_if<ev::ImeCommit>(&event)) {
      seen.push_back("commit " + commit->text);
    }
  }
  void about_to_wait() override { loop->exit(); }

 private:
  void push_key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = window;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&e);
  }
  void push_text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window;
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
  }
};

TEST(KeyTextPairing, TypedTextRidesOnItsPressAndOnlyLoneTextIsACommit) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto loop = create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  auto window = (*loop)->create_window(WindowAttributes{});
  ASSERT_TRUE(window) << window.error();
  TextRecorder h;
  h.loop = loop->get();
  h.shown = window->get();
  h.window = (*window)->id();
  (*loop)->run(h);
  const std::vector<std::string> expected = {"press text=a", "release text=", "commit 語"};
  EXPECT_EQ(h.seen, expected);
}

}  // namespace
}  // namespace quorin::platform
