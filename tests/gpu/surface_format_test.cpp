/*
 * Tests how a window surface gets its format and configuration. The picker walks the offered
 * formats in order and takes the first plain 8-bit one; the setup function asks the surface what
 * it offers for an adapter, picks, clamps the size to the device's limit and configures the
 * surface. The fake surface records each configuration, so the returned one can be compared with
 * the one applied.
 */
#include "gpu/surface_format.h"

#include <gtest/gtest.h>

#include "gpu/fake_adapters.h"
#include "gpu/recording_device.h"

namespace quorin::gpu {
namespace {

using F = TextureFormat;

TEST(SurfaceFormat, TakesTheFirstNonSrgbEightBitFormat) {
  struct Case {
    std::vector<F> offered;
    std::optional<F> chosen;
  };
  // The surface's order decides, not a fixed preference: the second and third cases offer the same
  // two usable formats in opposite order and get different answers.
  for (const Case& c : std::vector<Case>{
           {{F::Bgra8UnormSrgb, F::Bgra8Unorm}, F::Bgra8Unorm},  // what lavapipe offers under X11
           {{F::Rgba8UnormSrgb, F::Rgba8Unorm, F::Bgra8Unorm}, F::Rgba8Unorm},
           {{F::Rgba16Float, F::Bgra8Unorm, F::Rgba8Unorm}, F::Bgra8Unorm},
           {{F::Bgra8UnormSrgb, F::Rgba8UnormSrgb, F::Rgba16Float}, std::nullopt},
           {{}, std::nullopt},
       }) {
    EXPECT_EQ(pick_surface_format(c.offered), c.chosen);
  }
}

TEST(SurfaceFormat, ConfiguresTheSurfaceWithAClampedSizeOrRefuses) {
  auto gpu = testing::adapter("Radeon RX", DeviceType::DiscreteGpu);
  Limits limits = default_limits();
  limits.max_texture_dimension_2d = 4096;
  fake::RecordingDevice device({}, limits);

  fake::FakeSurface surface({F::Bgra8UnormSrgb, F::Bgra8Unorm});
  struct Case {
    std::uint32_t w, h, cw, ch;
  };
  // Each side is clamped on its own to between 1 and the limit of 4096: 0 x 0 becomes 1 x 1, and
  // 5000 x 10 becomes 4096 x 10.
  for (const Case& c : {Case{0, 0, 1, 1}, Case{800, 600, 800, 600}, Case{5000, 10, 4096, 10}}) {
    auto setup = choose_surface_format(surface, *gpu, 3, device, c.w, c.h, PresentMode::Mailbox);
    ASSERT_TRUE(setup) << setup.error().message;
    EXPECT_EQ(setup->config, (SurfaceConfiguration{F::Bgra8Unorm, c.cw, c.ch, PresentMode::Mailbox, 2}));
    EXPECT_EQ(setup->adapter_index, 3u);
    EXPECT_EQ(setup->format, F::Bgra8Unorm);
    EXPECT_EQ(surface.configurations.back(), setup->config) << "the configuration is applied";
  }

  fake::FakeSurface srgb_only({F::Bgra8UnormSrgb, F::Rgba16Float});
  auto refused = choose_surface_format(srgb_only, *gpu, 0, device, 800, 600, PresentMode::Fifo);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "unsupported surface format");
  // The refusal comes before anything is applied to the surface.
  EXPECT_TRUE(srgb_only.configurations.empty());

  // An adapter that cannot present to the surface gets no formats at all.
  auto blind = testing::adapter("Intel Iris", DeviceType::IntegratedGpu, /*presents=*/false);
  // This surface was configured above without trouble, so only the adapter can be the reason for
  // the refusal.
  EXPECT_FALSE(choose_surface_format(surface, *blind, 0, device, 800, 600, PresentMode::Fifo));
}

}  // namespace
}  // namespace quorin::gpu
