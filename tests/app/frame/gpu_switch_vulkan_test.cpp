// A GPU switch on the software Vulkan driver under a real window system:
// the window is replaced by a new one whose swap chain the same device
// draws, and the old surface goes before its window. Skipped without a
// display (the test script runs it under Xvfb).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/fake_window_system.h"
#include "app/frame/render_frame.h"
#include "app/gpu_switch.h"
#include "app/spawn_window.h"
#include "gpu/adapter_order.h"
#include "gpu/device_request.h"
#include "gpu/vulkan/vk_instance.h"
#include "support/env_guard.h"
#include "support/software_vulkan.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

TEST(GpuSwitchOnVulkan, TheWindowMovesToANewWindowAndKeepsDrawingWithoutValidationErrors) {
  quorin::testing::EnvGuard env;
  quorin::testing::use_software_vulkan(env);
  env.unset(gpu::kAdapterOverrideEnv);
  quorin::testing::keep_vulkan_libraries_loaded();
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto loop = platform::create_event_loop();
  ASSERT_TRUE(loop) << loop.error();
  quorin::testing::TempDir dir;
  dir.write("a.txt", "A");

  auto instance = gpu::vk::create_vulkan_instance({.validation = true});
  ASSERT_TRUE(instance) << instance.error().message;
  {
    App app = testing::make_app({});
    app.proxy = (*loop)->create_proxy();
    app.stores_loaded = true;
    GpuState state;
    state.instance = *instance;
    ::testing::internal::CaptureStderr();
    auto device = gpu::request_gpu_device(gpu::order_adapters((*instance)->enumerate_adapters(), nullptr), {});
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(device);
    state.devices.push_back(*device);
    app.gpu = std::move(state);

    ASSERT_TRUE(spawn_window(app, **loop, WindowRequest{dir.path().string(), std::nullopt}));
    AppWindow& w = *app.windows.front();
    const std::weak_ptr<platform::Window> old_window = w.window;
    const platform::WindowId old_id = w.window->id();

    ::testing::internal::CaptureStderr();
    switch_gpu(app, **loop, std::nullopt, {});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("switch 失败"), std::string::npos) << err;
    EXPECT_TRUE(old_window.expired());
    EXPECT_NE(w.window->id(), old_id);
    EXPECT_EQ(w.device_index, 0u) << "the one software adapter gives its device again";
    EXPECT_EQ(app.gpu->devices.size(), 1u);
    EXPECT_FALSE(w.hidden);
    ASSERT_TRUE(app.gpu->renderers.at(0)) << "rebuilt by the first frame of the new window";

    render_ui_frame(app, w);
    app.gpu->devices[0].device->wait_idle();
    app.windows.clear();
    app.gpu.reset();
  }
  EXPECT_EQ((*instance)->validation_error_count(), 0u);
}

}  // namespace
}  // namespace quorin::app
