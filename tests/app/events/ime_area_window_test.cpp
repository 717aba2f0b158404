// The input method's area as the window system layer receives it from the
// running window: keys typed into the real window under X (Alt+F gives the
// sidebar's search the keyboard, then two letters) put the candidates at
// the search field's caret. The program runs in this process on the real
// window system, so the area handed to its window can be read.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/app_handler.h"
#include "app/fake_window_system.h"
#include "app/spawn_window.h"
#include "gpu/adapter_order.h"
#include "gpu/device_request.h"
#include "gpu/vulkan/vk_instance.h"
#include "store/keys/key_map.h"
#include "store/settings/display_scale.h"
#include "store/settings/settings_table.h"
#include "support/env_guard.h"
#include "support/software_vulkan.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "text/editing/text_field.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/kit/text_input/ime_area.h"

namespace quorin::app {
namespace {

using Area = std::array<std::int32_t, 4>;

// Runs xdotool with the arguments and waits for it (30 s at most). Started
// by posix_spawn: this process runs the window's threads, and a forked
// child that allocated before its exec could wait for ever on a lock one of
// them held.
void spawn_xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> full = {"/usr/bin/timeout", "30", "/usr/bin/xdotool"};
  full.insert(full.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : full) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) return;
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// A window of the real window system that also keeps the last input-method
// area it was handed.
class RecordingWindow final : public platform::Window {
 public:
  explicit RecordingWindow(std::shared_ptr<platform::Window> real) : real_(std::move(real)) {}
  platform::WindowId id() const override { return real_->id(); }
  void* native_handle() const override { return real_->native_handle(); }
  std::pair<std::uint32_t, std::uint32_t> inner_size() const override { return real_->inner_size(); }
  std::optional<std::pair<std::int32_t, std::int32_t>> outer_position() const override {
    return real_->outer_position();
  }
  std::optional<std::pair<std::int32_t, std::int32_t>> client_position() const override {
    return real_->client_position();
  }
  void request_inner_size(std::uint32_t w, std::uint32_t h) override { real_->request_inner_size(w, h); }
  void set_outer_position(std::int32_t x, std::int32_t y) override { real_->set_outer_position(x, y); }
  void set_visible(bool visible) override { real_->set_visible(visible); }
  void set_title(const std::string& title) override { real_->set_title(title); }
  void set_maximized(bool maximized) override { real_->set_maximized(maximized); }
  bool is_maximized() const override { return real_->is_maximized(); }
  bool is_minimized() const override { return real_->is_minimized(); }
  bool begin_move_drag() override { return real_->begin_move_drag(); }
  void focus() override { real_->focus(); }
  double scale_factor() const override { return real_->scale_factor(); }
  platform::DisplayInfo current_display() const override { return real_->current_display(); }
  void request_redraw() override { real_->request_redraw(); }
  void set_ime_area(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override {
    last_area = Area{x, y, width, height};
    real_->set_ime_area(x, y, width, height);
  }
  void set_ime_allowed(bool allowed) override { real_->set_ime_allowed(allowed); }

  std::optional<Area> last_area;

 private:
  std::shared_ptr<platform::Window> real_;
};

// The real window system, its windows recording.
class RecordingLoop final : public platform::EventLoop {
 public:
  explicit RecordingLoop(platform::EventLoop& real) : real_(real) {}
  std::shared_ptr<platform::EventLoopProxy> create_proxy() override { return real_.create_proxy(); }
  std::expected<std::shared_ptr<platform::Window>, std::string> create_window(
      const platform::WindowAttributes& attributes) override {
    auto made = real_.create_window(attributes);
    if (!made) return made;
    auto window = std::make_shared<RecordingWindow>(*made);
    windows.push_back(window);
    return window;
  }
  std::vector<platform::DisplayInfo> displays() const override { return real_.displays(); }
  std::optional<std::pair<std::int32_t, std::int32_t>> pointer_screen_position() const override {
    return real_.pointer_screen_position();
  }
  void capture_pointer(bool on) override { real_.capture_pointer(on); }
  void run(platform::EventHandler& handler) override { real_.run(handler); }
  void wait_until(std::optional<std::chrono::steady_clock::time_point> deadline) override {
    real_.wait_until(deadline);
  }
  void exit() override { real_.exit(); }

  std::vector<std::shared_ptr<RecordingWindow>> windows;

 private:
  platform::EventLoop& real_;
};

// The App's own handler, run until `done` holds or the time is up; the loop
// looks at least every 100 ms. The exit sequence (writing the stores) is
// left out.
class RunUntil final : public platform::EventHandler {
 public:
  RunUntil(AppHandler& app, platform::EventLoop& loop, std::function<bool()> done, std::chrono::seconds limit)
      : app_(app), loop_(loop), done_(std::move(done)), end_(std::chrono::steady_clock::now() + limit) {}
  void new_events(platform::StartCause cause) override { app_.new_events(cause); }
  void resumed() override { app_.resumed(); }
  void window_event(platform::WindowId id, platform::WindowEvent&& event) override {
    app_.window_event(id, std::move(event));
  }
  void user_event(std::uint8_t code) override { app_.user_event(code); }
  void about_to_wait() override {
    app_.about_to_wait();
    const auto now = std::chrono::steady_clock::now();
    if (done_() || now >= end_) {
      loop_.exit();
      return;
    }
    loop_.wait_until(now + std::chrono::milliseconds(100));
  }
  void loop_exiting() override {}
  void quit_requested(int) override {}

 private:
  AppHandler& app_;
  platform::EventLoop& loop_;
  std::function<bool()> done_;
  std::chrono::steady_clock::time_point end_;
};

TEST(ImeAreaWindow, TheCandidatesFollowTheCaretOfTheSidebarSearchTypedIntoTheRealWindow) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  quorin::testing::EnvGuard env;
  quorin::testing::use_software_vulkan(env);
  env.unset(gpu::kAdapterOverrideEnv);
  quorin::testing::keep_vulkan_libraries_loaded();
  auto loop = platform::create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  RecordingLoop recording(**loop);
  quorin::testing::TempDir dir;
  dir.write("a.txt", "A");
  auto instance = gpu::vk::create_vulkan_instance({});
  ASSERT_TRUE(instance) << instance.error().message;
  {
    // As after the start-up's loading for a user who agreed to the terms:
    // the default key bindings, and no terms page over the window.
    store::reset_key_map();
    store::agreement_accepted.set(4);
    App app = testing::make_app({});
    app.options.bench_frames = 0;  // a user's run: no count of frames ends it
    app.proxy = recording.create_proxy();
    app.stores_loaded = true;
    GpuState state;
    state.instance = *instance;
    auto device = gpu::request_gpu_device(gpu::order_adapters((*instance)->enumerate_adapters(), nullptr), {});
    ASSERT_TRUE(device);
    state.devices.push_back(*device);
    app.gpu = std::move(state);
    ASSERT_TRUE(spawn_window(app, recording, WindowRequest{dir.path().string(), std::nullopt}));
    ASSERT_EQ(recording.windows.size(), 1u);
    AppWindow& w = *app.windows.front();
    const RecordingWindow& window = *recording.windows.front();

    // Where the candidates belong while the search holds "ab": the caret
    // column 4 px below the field's top and 8 px shorter, in physical
    // pixels.
    const auto wanted = [&]() -> std::optional<Area> {
      const ui::Sidebar& s = *w.ui.sidebar;
      if (!s.filter.focused || s.filter.field.text != "ab") return std::nullopt;
      const auto [width, height] = w.window->inner_size();
      const float scale = store::effective_ui_scale();
      const ui::Rect box = ui::sidebar_filter_rect(s, ui::current_sidebar_metrics(), static_cast<float>(width) / scale);
      const ui::Rect area{box.x + 8 + text::caret_view_x(s.filter.field), box.y + 4, 2, box.height - 8};
      const ui::PhysicalImeArea p = ui::to_physical_ime_area(area, scale);
      return Area{p.x, p.y, static_cast<std::int32_t>(p.width), static_cast<std::int32_t>(p.height)};
    };
    const auto arrived = [&] { return wanted().has_value() && window.last_area == wanted(); };

    // A user's keys from outside the process, once the window is mapped.
    std::thread user([] {
      spawn_xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(::getpid()), ".", "windowfocus",
                     "--sync", "key", "--delay", "100", "alt+f", "type", "--delay", "100", "ab"});
    });
    AppHandler handler(app, recording);
    RunUntil run(handler, recording, arrived, std::chrono::seconds(30));
    recording.run(run);
    user.join();

    ASSERT_TRUE(w.ui.sidebar->filter.focused) << "Alt+F gives the search the keyboard";
    EXPECT_EQ(w.ui.sidebar->filter.field.text, "ab");
    ASSERT_TRUE(wanted());
    EXPECT_EQ(window.last_area, wanted());

    app.gpu->devices[0].device->wait_idle();
    app.windows.clear();
    app.gpu.reset();
  }
  recording.windows.clear();
  store::agreement_accepted.reset();
}

}  // namespace
}  // namespace quorin::app
