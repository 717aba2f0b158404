// Moving every window to another GPU adapter, on scripted adapters, fake
// surfaces and fake windows.

#include "app/gpu_switch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_command.h"
#include "app/fake_window_system.h"
#include "app/frame/render_frame.h"
#include "app/frame/window_gpu.h"
#include "gpu/adapter_order.h"
#include "gpu/adapter_registry.h"
#include "gpu/fake_adapters.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"
#include "text/shape_text.h"
#include "ui/window/state/ui_state.h"

namespace quorin::app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using gpu::DeviceType;
using testing::FakeWindow;

// A surface that no adapter can present to.
class ForeignSurface final : public gpu::Surface {
 public:
  // With no formats for any adapter, the surface counts as compatible with none of them, which is
  // what a switch looks at before it can move a window.
  std::vector<gpu::TextureFormat> formats(const gpu::Adapter&) const override { return {}; }
  std::expected<void, gpu::Error> configure(gpu::Device&, const gpu::SurfaceConfiguration&) override { return {}; }
  gpu::SurfaceFrame acquire() override { return {}; }
  gpu::SurfaceStatus present(std::span<const gpu::PixelRect>) override { return gpu::SurfaceStatus::Other; }
};

// Two windows on the integrated "Alpha GPU", the first maximised at
// (10, 20) with 1000 × 700 pixels, the second 800 × 600 wherever the
// system put it; "Beta GPU", a discrete one, is there too.
class GpuSwitch : public ::testing::Test {
 public:
  GpuSwitch() : app(testing::make_app({1, 2})) {
    // An override would win over the preference that the tests set, so it is removed first.
    env.unset(gpu::kAdapterOverrideEnv);
    // The preference is kept outside the app, so it is cleared before each test and again in the
    // destructor.
    gpu::set_preferred_adapter(std::nullopt);
    loop.makes_windows = true;
    app.tab_context.shape_label = [&fonts = app.fonts](std::string_view text) {
      return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, text));
    };

    GpuState state;
    state.instance = std::make_shared<gpu::fake::FakeInstance>(std::vector<std::shared_ptr<gpu::Adapter>>{alpha, beta});
    // New surfaces come from the fixture, which lets a test make the next one fail or be unusable
    // after the app has been set up.
    state.make_surface = [this](gpu::Instance&, platform::Window&)
        -> std::expected<std::unique_ptr<gpu::Surface>, gpu::Error> { return make_surface(); };
    // Entered by hand, so Alpha's device has index 0 and both windows attach to it.
    state.devices.push_back({alpha, *alpha->request_device({})});
    app.gpu = std::move(state);
    // The attach below finds a device already present, so the name of the adapter in use is set
    // here to match it.
    gpu::set_active_adapter_name("Alpha GPU");

    dir.mkdir("home");
    FakeWindow& first = testing::fake_window(*app.windows[0]);
    // Changed before the loop below, which reads each window's size for its surface.
    first.size = {1000, 700};
    first.position = std::pair{10, 20};
    first.maximized = true;
    for (auto& w : app.windows) {
      w->ui = ui::new_ui_state(app.tab_context, (dir.path() / "home").string(), [] {}, 800.0F);
      w->surface = *make_surface();
      std::tie(w->width, w->height) = w->window->inner_size();
      const auto attached = attach_window_gpu(*app.gpu, *w->surface, w->width, w->height, [](std::string_view) {});
      w->device_index = attached->device_index;
      w->setup = attached->setup;
      // Drawing once creates the renderer for device 0, which the tests later expect to be dropped
      // or kept.
      render_ui_frame(app, *w);
    }
    // Weak pointers, so the fixture can see that a window is gone without keeping it alive itself.
    old_windows = {app.windows[0]->window, app.windows[1]->window};
  }
  ~GpuSwitch() override { gpu::set_preferred_adapter(std::nullopt); }

  std::expected<std::unique_ptr<gpu::Surface>, gpu::Error> make_surface() {
    if (surface_failure) {
      // Taking the failure out makes it strike once: the first window's surface fails and the
      // second window gets a working one.
      auto failure = std::exchange(surface_failure, std::nullopt);
      return std::unexpected(gpu::Error{*failure});
    }
    if (foreign_surfaces) return std::make_unique<ForeignSurface>();
    auto surface = std::make_unique<gpu::fake::FakeSurface>(std::vector{gpu::TextureFormat::Bgra8Unorm});
    // The window owns the surface, and this is only a pointer to look at it. Once a switch has
    // closed the window, its entry must not be read, so tests use the entries of windows that are
    // still open.
    surfaces.push_back(surface.get());
    return surface;
  }

  // The standard error of a switch to `adapter`, the instance's adapters
  // being the ones found at start-up.
  std::string switch_to(std::optional<std::string> adapter) {
    // Read from the instance in use at the time of the call, so a test that replaces the instance
    // gets its new adapters here.
    const auto enumerated = gpu::collect_adapters(app.gpu->instance->enumerate_adapters());
    ::testing::internal::CaptureStderr();
    switch_gpu(app, loop, adapter, enumerated);
    return ::testing::internal::GetCapturedStderr();
  }

  // In the order of the app's window list, so index 0 is the maximised window as long as a switch
  // replaces windows in place.
  std::vector<platform::WindowId> window_ids() const {
    std::vector<platform::WindowId> ids;
    for (const auto& w : app.windows) ids.push_back(w->window->id());
    return ids;
  }
  std::vector<std::size_t> device_indices() const {
    std::vector<std::size_t> out;
    for (const auto& w : app.windows) out.push_back(w->device_index);
    return out;
  }

  quorin::testing::EnvGuard env;
  quorin::testing::TempDir dir;
  // Both adapters are declared ahead of the app and are ready when the constructor body builds the
  // GPU state.
  std::shared_ptr<gpu::fake::FakeAdapter> alpha = gpu::testing::adapter("Alpha GPU", DeviceType::IntegratedGpu);
  std::shared_ptr<gpu::fake::FakeAdapter> beta = gpu::testing::adapter("Beta GPU", DeviceType::DiscreteGpu);
  std::vector<gpu::fake::FakeSurface*> surfaces;
  // Used up by the next surface made, unlike the flag below, which holds until a test changes it.
  std::optional<std::string> surface_failure;
  bool foreign_surfaces = false;
  App app;
  testing::FakeLoop loop;
  std::vector<std::weak_ptr<platform::Window>> old_windows;
};

TEST_F(GpuSwitch, TheQueuedCommandRebuildsEveryWindowOnTheChosenAdapterWhereItWas) {
  // The two surfaces made by the fixture take entries 0 and 1, so the ones made by the switch are
  // entries 2 and 3.
  ASSERT_EQ(surfaces.size(), 2u);
  ASSERT_TRUE(app.gpu->renderers[0]);
  const gpu::UiRenderer* old_renderer = app.gpu->renderers[0].get();
  app.windows[0]->ui.pointer_x = 7.0;  // stands for the window's whole state

  // A part of the name is enough: "Beta" picks "Beta GPU".
  app.commands = {cmd::SwitchGpu{"Beta"}};
  ::testing::internal::CaptureStderr();
  // Runs the queued command through the app's own route, while the other tests call the switch
  // directly.
  drain_pending(app, loop);
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_THAT(err, HasSubstr("[gpu] pref-named: Beta GPU | backend = Fake | type = DiscreteGpu"));
  // The preference keeps the text as it was asked for, while the active name is the adapter's full
  // name.
  EXPECT_EQ(gpu::preferred_adapter(), "Beta");
  EXPECT_EQ(gpu::active_adapter_name(), "Beta GPU");
  // Alpha's device stays at index 0 and Beta's is added after it, so an index that was valid
  // before still names the same device.
  ASSERT_EQ(app.gpu->devices.size(), 2u);
  EXPECT_EQ(app.gpu->devices[1].adapter, beta);
  EXPECT_EQ(beta->requests().size(), 1u) << "the second window shares the first one's new device";
  EXPECT_EQ(device_indices(), (std::vector<std::size_t>{1, 1}));

  // New hidden windows where the old ones were; the old ones are gone.
  EXPECT_EQ(window_ids(), (std::vector<platform::WindowId>{100, 101}));
  ASSERT_EQ(loop.made.size(), 2u);
  EXPECT_EQ(std::pair(loop.made[0].width, loop.made[0].height), std::pair(1000u, 700u));
  // The old position is passed on where it is known. The second window has none, so the system is
  // left to place it.
  EXPECT_EQ(loop.made[0].position, std::pair(10, 20));
  EXPECT_EQ(std::pair(loop.made[1].width, loop.made[1].height), std::pair(800u, 600u));
  EXPECT_EQ(loop.made[1].position, std::nullopt);
  // The request asks for a hidden window. It is seen to be visible further down, after its first
  // frame was presented.
  EXPECT_FALSE(loop.made[0].visible);
  EXPECT_TRUE(old_windows[0].expired());
  EXPECT_TRUE(old_windows[1].expired());

  // Each drew its first frame on a fresh renderer, then was shown and
  // focused, maximised as before.
  ASSERT_EQ(surfaces.size(), 4u);
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(surfaces[i]->presents, 1u);
    ASSERT_EQ(surfaces[i]->configurations.size(), 1u);
  }
  EXPECT_EQ(surfaces[2]->configurations[0].width, 1000u);
  EXPECT_EQ(surfaces[3]->configurations[0].width, 800u);
  // Renderers and devices share their indices: slot 0 belongs to Alpha and is now empty, and slot
  // 1 holds the new one for Beta.
  ASSERT_EQ(app.gpu->renderers.size(), 2u);
  EXPECT_FALSE(app.gpu->renderers[0]) << "the old device's renderer, atlases and caches are dropped";
  EXPECT_TRUE(app.gpu->renderers[1]);
  EXPECT_NE(app.gpu->renderers[1].get(), old_renderer);
  const FakeWindow& first = testing::fake_window(*app.windows[0]);
  EXPECT_TRUE(first.visible);
  EXPECT_TRUE(first.maximized);
  EXPECT_EQ(first.focus_requests, 1);
  EXPECT_FALSE(testing::fake_window(*app.windows[1]).maximized);
  EXPECT_FALSE(app.windows[0]->hidden);
  // The pointer position set before the switch is found again in the new window, so the UI state
  // was carried over and not built afresh.
  EXPECT_EQ(app.windows[0]->ui.pointer_x, 7.0);
}

TEST_F(GpuSwitch, TheAdapterInUseIsLeftAloneAndAnAdapterUsedBeforeGivesItsDeviceAgain) {
  // The whole output is compared, so a switch that does nothing must log this one line and no
  // more.
  EXPECT_EQ(switch_to("Alpha"), "[gpu] switch: 已是目标显卡（Alpha GPU），无需切换\n");
  EXPECT_TRUE(loop.made.empty());
  EXPECT_TRUE(app.gpu->renderers[0]) << "nothing is dropped";
  EXPECT_EQ(window_ids(), (std::vector<platform::WindowId>{1, 2}));

  switch_to("Beta");
  // Counted after the move to Beta, so that the way back can be shown to need no further request.
  const std::size_t requests = alpha->requests().size();
  // Without a name the choice is automatic. It falls on Alpha, the integrated adapter, although
  // Beta is in use.
  const std::string back = switch_to(std::nullopt);
  EXPECT_EQ(device_indices(), (std::vector<std::size_t>{0, 0})) << "the automatic choice ranks integrated first";
  EXPECT_EQ(alpha->requests().size(), requests) << "its device is still there";
  EXPECT_EQ(app.gpu->devices.size(), 2u);
  EXPECT_EQ(gpu::active_adapter_name(), "Alpha GPU");
  // So choosing Beta again is a switch, not "already there".
  EXPECT_THAT(switch_to("Beta"), Not(HasSubstr("已是目标显卡")));
  EXPECT_EQ(device_indices(), (std::vector<std::size_t>{1, 1}));
}

TEST_F(GpuSwitch, AWindowThatCannotMoveKeepsItsAdapterAndTheNextStillMoves) {
  struct Case {
    const char* name;
    // Arranges a failure that is used up by the first window, so the second one meets no obstacle.
    std::function<void(GpuSwitch&)> break_first;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"no window", [](GpuSwitch& t) { t.loop.refusals.push_back("X error"); },
       "[gpu] switch 失败：建新窗口出错 X error（继续用当前显卡）\n"},
      {"no surface", [](GpuSwitch& t) { t.surface_failure = "surface lost"; },
       "[gpu] switch 失败：新窗口建 surface 出错 create_surface failed: surface lost（保留旧窗口）\n"},
  };
  for (const Case& c : cases) {
    GpuSwitch& t = *this;
    c.break_first(t);
    const std::vector<platform::WindowId> before = window_ids();
    // Windows made before this switch are left out of the check further down.
    const std::size_t made = loop.made.size();
    // Names the adapter that is not in use. Both rounds go from Alpha to Beta, because the end of
    // the loop brings the windows back to Alpha.
    const std::string err = switch_to(app.windows[0]->device_index == 0 ? "Beta" : "Alpha");
    EXPECT_THAT(err, HasSubstr(c.line)) << c.name;
    // The first window keeps its id because it was not replaced. The second has a new one because
    // it moved, which leaves the two on different devices.
    EXPECT_EQ(window_ids()[0], before[0]) << c.name;
    EXPECT_NE(window_ids()[1], before[1]) << c.name;
    EXPECT_NE(app.windows[0]->device_index, app.windows[1]->device_index) << c.name;
    // A window made for nothing is closed again at once.
    for (std::size_t i = made; i < loop.made_windows.size(); ++i) {
      // Skips the new window that the second one now uses. Whatever else was made during the
      // switch must be gone.
      if (loop.made_windows[i].lock() != app.windows[1]->window) {
        EXPECT_TRUE(loop.made_windows[i].expired()) << c.name;
      }
    }
    // Both back on one adapter for the next case.
    switch_to(app.windows[0]->device_index == 0 ? "Alpha" : "Beta");
    // The next case starts from two windows on one adapter, so the test stops here if they still
    // differ.
    ASSERT_EQ(app.windows[0]->device_index, app.windows[1]->device_index);
  }
}

TEST_F(GpuSwitch, AnAdapterThatGivesNoDeviceIsLoggedAndTheNextIsTried) {
  gpu::fake::FakeAdapterSetup refusing;
  refusing.info = {"Gamma GPU", DeviceType::DiscreteGpu, "Fake", "fakedrv", "1.0"};
  // Gamma is listed and can be chosen, but it turns down each device request.
  refusing.refuses = [](const gpu::DeviceRequest&) { return true; };
  auto gamma = gpu::testing::adapter(std::move(refusing));
  // Beta is not in the new list, which leaves Alpha as the one fallback. Alpha's device is still
  // in the state, so the windows return to index 0.
  app.gpu->instance = std::make_shared<gpu::fake::FakeInstance>(std::vector<std::shared_ptr<gpu::Adapter>>{alpha, gamma});
  const std::string err = switch_to("Gamma");
  EXPECT_THAT(err, HasSubstr("[gpu] request_device 失败：Gamma GPU → 尝试下一块适配器"));
  EXPECT_EQ(device_indices(), (std::vector<std::size_t>{0, 0})) << "back on the adapter that works";
  // The ids show that both windows were rebuilt although they ended up on the same device as
  // before.
  EXPECT_EQ(window_ids(), (std::vector<platform::WindowId>{100, 101}));

  // From here on, new surfaces fit no adapter. The switch fails before a device matters, and the
  // windows keep their ids.
  foreign_surfaces = true;
  EXPECT_THAT(switch_to("Gamma"),
              HasSubstr("[gpu] switch 失败：新窗口建 surface 出错 no compatible adapter for preference（保留旧窗口）"));
  EXPECT_EQ(window_ids(), (std::vector<platform::WindowId>{100, 101}));
}

TEST(GpuSwitchTarget, IsTheOverrideThenThePreferenceThenTheBestRank) {
  // The discrete adapter comes first, so picking an integrated one shows that the kind counts
  // before the position. Of the two integrated ones, "Intel UHD 630" wins as the earlier entry.
  const std::vector<gpu::AdapterEntry> adapters = {
      {"Radeon Pro 560", DeviceType::DiscreteGpu},
      {"Intel UHD 630", DeviceType::IntegratedGpu},
      {"Intel Iris", DeviceType::IntegratedGpu},
  };
  struct Case {
    std::optional<std::string> override_name;
    std::optional<std::string> preferred;
    std::optional<std::string> target;
  };
  // A name that matches nothing is passed over: "GeForce" as override leaves the choice to
  // "Radeon". Matching minds upper and lower case, so "radeon" finds no adapter and the best rank
  // is taken.
  for (const Case& c : std::vector<Case>{
           {std::nullopt, std::nullopt, "Intel UHD 630"},
           {std::nullopt, "Radeon", "Radeon Pro 560"},
           {"Iris", "Radeon", "Intel Iris"},
           {"GeForce", "Radeon", "Radeon Pro 560"},
           {std::nullopt, "radeon", "Intel UHD 630"},
           {std::nullopt, "", "Intel UHD 630"},
       }) {
    const auto target = gpu_switch_target(adapters, c.override_name, c.preferred);
    EXPECT_EQ(target ? std::optional(target->name) : std::nullopt, c.target)
        << c.override_name.value_or("-") << " / " << c.preferred.value_or("-");
  }
  // With no adapters there is nothing to fall back on, whatever names are given.
  EXPECT_EQ(gpu_switch_target({}, "x", "y"), std::nullopt);
}

}  // namespace
}  // namespace quorin::app
