#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/window/event_loop.h"

namespace quorin::app::testing {

// A window that only remembers what is asked of it.
class FakeWindow final : public platform::Window {
 public:
  explicit FakeWindow(platform::WindowId id) : id_(id) {}
  platform::WindowId id() const override { return id_; }
  void* native_handle() const override { return nullptr; }
  std::pair<std::uint32_t, std::uint32_t> inner_size() const override { return size; }
  std::optional<std::pair<std::int32_t, std::int32_t>> outer_position() const override { return position; }
  std::optional<std::pair<std::int32_t, std::int32_t>> client_position() const override {
    if (!position) return std::nullopt;
    return std::pair{position->first + frame.first, position->second + frame.second};
  }
  void request_inner_size(std::uint32_t, std::uint32_t) override {}
  void set_outer_position(std::int32_t, std::int32_t) override {}
  void set_visible(bool v) override { visible = v; }
  void set_title(const std::string& t) override { title = t; }
  void set_maximized(bool m) override { maximized = m; }
  bool begin_move_drag() override { return false; }
  bool is_maximized() const override { return maximized; }
  bool is_minimized() const override { return false; }
  void focus() override { ++focus_requests; }
  double scale_factor() const override { return 1.0; }
  platform::DisplayInfo current_display() const override { return {}; }
  void request_redraw() override { ++redraws; }
  void set_ime_area(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) override {
    ime_area = std::array<std::int32_t, 4>{x, y, w, h};
  }
  void set_ime_allowed(bool allowed) override { ime_allowed.push_back(allowed); }

  std::pair<std::uint32_t, std::uint32_t> size{800, 600};
  std::optional<std::pair<std::int32_t, std::int32_t>> position;  // the frame's corner
  std::pair<std::int32_t, std::int32_t> frame{0, 0};             // the client area's offset in the frame
  bool maximized = false;
  bool visible = false;
  std::string title;  // the last one set
  int redraws = 0;
  int focus_requests = 0;
  std::optional<std::array<std::int32_t, 4>> ime_area;  // the last one set
  std::vector<bool> ime_allowed;                        // every switch, in order

 private:
  platform::WindowId id_;
};

// A loop that is never run: it records whether it was told to end, and
// makes windows only when a test asks for them.
class FakeLoop final : public platform::EventLoop {
 public:
  std::shared_ptr<platform::EventLoopProxy> create_proxy() override { return nullptr; }
  std::expected<std::shared_ptr<platform::Window>, std::string> create_window(
      const platform::WindowAttributes& attributes) override;
  std::vector<platform::DisplayInfo> displays() const override { return {}; }
  std::optional<std::pair<std::int32_t, std::int32_t>> pointer_screen_position() const override { return pointer; }
  void capture_pointer(bool on) override { captured = on; }
  void run(platform::EventHandler&) override {}
  void wait_until(std::optional<std::chrono::steady_clock::time_point>) override {}
  void exit() override { exited = true; }

  bool exited = false;
  bool makes_windows = false;
  std::optional<std::pair<std::int32_t, std::int32_t>> pointer;  // none: the window system does not tell
  bool captured = false;
  // Each entry makes one window creation fail with that text, first first.
  std::deque<std::string> refusals;
  platform::WindowId next_id = 100;
  std::vector<platform::WindowAttributes> made;  // attributes of every window made
  std::vector<std::weak_ptr<FakeWindow>> made_windows;
};

// An App with the given window ids, in a benchmark run so that ending the
// loop arms no exit watchdog in the test process.
App make_app(const std::vector<platform::WindowId>& ids);

FakeWindow& fake_window(AppWindow& window);

}  // namespace quorin::app::testing
