// Presents through a real swap chain of an SDL window; skipped without a
// display (the test script runs it under Xvfb).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "gpu/adapter_order.h"
#include "gpu/device_request.h"
#include "gpu/vulkan/sdl_surface.h"
#include "gpu/surface_format.h"
#include "gpu/vulkan/vk_instance.h"
#include "support/env_guard.h"
#include "support/software_vulkan.h"

namespace quorin::gpu {
namespace {

// Walks the whole path from window to screen: surface, adapter order, device, surface format, then
// three cleared frames and one left undrawn. The validation layer watches throughout and its error
// count is checked at the end.
TEST(VulkanWindow, ConfiguresAcquiresClearsAndPresents) {
  quorin::testing::EnvGuard env;
  quorin::testing::use_software_vulkan(env);
  env.unset(kAdapterOverrideEnv);
  quorin::testing::keep_vulkan_libraries_loaded();
  // SDL_Init is tried only when DISPLAY is set. A skip leaves the test before a window or an
  // instance exists.
  if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display";
  // SDL can create a Vulkan surface only for a window made with this flag.
  SDL_Window* window = SDL_CreateWindow("gpu", 0, 0, 64, 48, SDL_WINDOW_VULKAN);
  ASSERT_NE(window, nullptr) << SDL_GetError();

  auto instance = vk::create_vulkan_instance({.validation = true});
  ASSERT_TRUE(instance) << instance.error().message;
  {
    auto surface = create_sdl_surface(**instance, window);
    ASSERT_TRUE(surface) << surface.error().message;
    const auto adapters = (*instance)->enumerate_adapters();
    const auto ordered = order_adapters(adapters, surface->get());
    ASSERT_FALSE(ordered.empty());
    ::testing::internal::CaptureStderr();
    auto got = request_gpu_device(ordered, {});
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(got);

    // Takes the adapter handed back with the device, since the formats must be those of the
    // adapter in use.
    auto setup = choose_surface_format(**surface, *got->adapter, 0, *got->device, 64, 48, PresentMode::Fifo);
    ASSERT_TRUE(setup) << setup.error().message;
    EXPECT_TRUE(setup->format == TextureFormat::Bgra8Unorm || setup->format == TextureFormat::Rgba8Unorm);

    for (int frame = 0; frame < 3; ++frame) {
      SurfaceFrame next = (*surface)->acquire();
      // Suboptimal passes too: in Vulkan such an image can still be drawn to and presented.
      ASSERT_TRUE(next.status == SurfaceStatus::Success || next.status == SurfaceStatus::Suboptimal)
          << static_cast<int>(next.status);
      auto encoder = got->device->create_command_encoder("ui-encoder");
      // The pass is ended at once without a draw call; the clear on load alone fills the image.
      encoder->begin_render_pass({"ui-clear-only", next.texture, LoadOp::Clear, {0.2, 0.4, 0.6, 1}})->end();
      got->device->queue().submit(std::move(encoder));
      const SurfaceStatus shown = (*surface)->present({});
      EXPECT_TRUE(shown == SurfaceStatus::Success || shown == SurfaceStatus::Suboptimal)
          << static_cast<int>(shown);
    }
    // A frame acquired but never drawn to still presents cleanly.
    ASSERT_NE((*surface)->acquire().texture, nullptr);
    (*surface)->present({});
    // Submitted work may still be running, and Vulkan forbids destroying objects in use, so the
    // queue is drained before the device and surface leave scope.
    got->device->wait_idle();
  }
  // Read after the scope has closed, so errors from destroying the device and surface count. The
  // window outlives the surface made from it.
  EXPECT_EQ((*instance)->validation_error_count(), 0u);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace quorin::gpu
