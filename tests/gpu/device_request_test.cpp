/*
 * Tests how a device is obtained from an adapter and how an uncaptured GPU error ends the program.
 * Scripted adapters go in, device_request_attempts lists what would be asked for,
 * request_device_attempts works through such a list until a device is granted, and
 * request_gpu_device moves on to the next adapter when one grants nothing. The adapters' recorded
 * requests and the captured stderr show which path was taken.
 */
#include "gpu/device_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gpu/fake_adapters.h"
#include "gpu/adapter_order.h"
#include "gpu/adapter_registry.h"
#include "gpu/recording_device.h"
#include "gpu/uncaptured_error.h"
#include "support/env_guard.h"

namespace quorin::gpu {
namespace {

using ::testing::HasSubstr;

// Limits start at the default set with only the 2-D texture size replaced, so a test that needs
// another departure from the defaults edits the returned setup.
fake::FakeAdapterSetup setup(std::string name, bool dual_source, std::uint32_t max_2d = 16384) {
  fake::FakeAdapterSetup s;
  s.info = {std::move(name), DeviceType::DiscreteGpu, "Fake", "fakedrv", "1.0"};
  s.features.dual_source_blending = dual_source;
  s.limits = default_limits();
  s.limits.max_texture_dimension_2d = max_2d;
  return s;
}

class DeviceRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    // An override in the environment or a preference left by another test would otherwise carry
    // over into these tests.
    env_.unset(kAdapterOverrideEnv);
    set_preferred_adapter(std::nullopt);
  }
  quorin::testing::EnvGuard env_;
};

TEST_F(DeviceRequests, ThreeAttemptsRaiseOnlyTheTextureLimitThenTakeTheAdaptersOwn) {
  auto s = setup("Radeon RX", true, 4096);
  s.limits.max_buffer_size = 1 << 20;  // below the default set
  auto a = testing::adapter(s);
  const auto attempts = device_request_attempts(*a);
  ASSERT_EQ(attempts.size(), 3u);
  // The first two attempts ask for the default limits with the adapter's 4096 put in; the small
  // buffer size shows up only in the third, which asks for the adapter's limits as they are.
  Limits standard = default_limits();
  standard.max_texture_dimension_2d = 4096;
  EXPECT_TRUE(attempts[0].features.dual_source_blending);
  EXPECT_EQ(attempts[0].limits, standard);
  EXPECT_FALSE(attempts[1].features.dual_source_blending);
  EXPECT_EQ(attempts[1].limits, standard);
  EXPECT_FALSE(attempts[2].features.dual_source_blending);
  EXPECT_EQ(attempts[2].limits, s.limits);

  // Without dual-source blending the first attempt is not made at all.
  EXPECT_EQ(device_request_attempts(*testing::adapter(setup("Intel", false))).size(), 2u);
}

TEST_F(DeviceRequests, TheFirstGrantedAttemptWinsAndGetsTheErrorHandler) {
  struct Case {
    fake::FakeAdapterSetup setup;
    std::size_t requests;  // attempts made until a device came
    bool dual_source;
  };
  auto below_defaults = setup("Old GPU", false);
  // This is under the default set, so the first attempt fails on its limits and the second, with
  // the adapter's own limits, is granted.
  below_defaults.limits.max_uniform_buffer_binding_size = 16384;
  auto refuses_dual = setup("Picky", true);
  refuses_dual.refuses = [](const DeviceRequest& r) { return r.features.dual_source_blending; };
  const std::vector<Case> cases{
      {setup("Radeon RX", true), 1, true},
      {setup("Small textures", true, 2048), 1, true},  // the 2-D limit comes from the adapter
      {setup("Intel", false), 1, false},              // no dual-source: the second table row is its first try
      {refuses_dual, 2, false},
      {below_defaults, 2, false},
  };
  for (const Case& c : cases) {
    auto a = testing::adapter(c.setup);
    int errors = 0;
    auto device = request_device_attempts(*a, [&](const Error&) { ++errors; });
    ASSERT_TRUE(device) << c.setup.info.name;
    EXPECT_EQ(a->requests().size(), c.requests) << c.setup.info.name;
    EXPECT_EQ((*device)->features().dual_source_blending, c.dual_source) << c.setup.info.name;
    EXPECT_EQ((*device)->limits().max_texture_dimension_2d, c.setup.limits.max_texture_dimension_2d);
    // The cast is valid only because a fake adapter's device is a RecordingDevice.
    auto& recording = static_cast<fake::RecordingDevice&>(**device);
    ASSERT_TRUE(recording.error_handler());
    // Calling the stored handler by hand proves that the caller's callback reached the granted
    // device; the count starts at 0 for each case.
    recording.error_handler()(Error{"lost"});
    EXPECT_EQ(errors, 1);
  }
}

TEST_F(DeviceRequests, AnAdapterWhoseAttemptsAllFailIsLoggedAndTheNextOneTried) {
  auto broken_setup = setup("Broken GPU", true);
  broken_setup.refuses = [](const DeviceRequest&) { return true; };
  auto broken = testing::adapter(broken_setup);
  fake::FakeAdapterSetup cpu_setup = setup("llvmpipe", false);
  cpu_setup.info.type = DeviceType::Cpu;
  auto cpu = testing::adapter(cpu_setup);

  const std::vector<std::shared_ptr<Adapter>> ordered{broken, cpu};
  ::testing::internal::CaptureStderr();
  auto got = request_gpu_device(ordered, {});
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->adapter, cpu);
  // Dual-source support gives this adapter the full list of three attempts, and all are refused
  // before the next adapter is tried.
  EXPECT_EQ(broken->requests().size(), 3u);
  EXPECT_THAT(err, HasSubstr("[gpu] request_device 失败：Broken GPU（DiscreteGpu）→ 尝试下一块适配器"));
  EXPECT_THAT(err, HasSubstr("[gpu] software-fallback: llvmpipe | backend = Fake | type = Cpu"));
  EXPECT_EQ(active_adapter_name(), "llvmpipe");

  const std::vector<std::shared_ptr<Adapter>> only_broken{broken};
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(request_gpu_device(only_broken, {}));
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("request_device 失败：Broken GPU"));
  // The name is still the one recorded by the successful request above, so this check depends on
  // that request having run first.
  EXPECT_EQ(active_adapter_name(), "llvmpipe") << "a failure records no adapter";
}

TEST(UncapturedGpuError, IsLoggedShownAndEndsWithStatusOne) {
  std::string alerted;
  int status = -1;
  ::testing::internal::CaptureStderr();
  // Showing the message and exiting are passed in as callbacks, so the test can record both and
  // keep running.
  on_uncaptured_gpu_error(
      Error{"vkQueueSubmit: VK_ERROR_DEVICE_LOST"}, [&](std::string_view m) { alerted = m; },
      [&](int s) { status = s; });
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              HasSubstr("[gpu] uncaptured Vulkan error：vkQueueSubmit: VK_ERROR_DEVICE_LOST"));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(alerted,
            "显卡驱动报告了不可恢复的图形错误，quorin 无法继续运行。\n\n"
            "通常这意味着当前显卡驱动过旧或不完整（例如通过补丁工具安装的旧驱动）。\n"
            "可尝试更新显卡驱动后重试。\n\n技术细节：\nvkQueueSubmit: VK_ERROR_DEVICE_LOST");
}

TEST(UncapturedGpuError, TheInstalledHandlerEndsTheProcess) {
  const auto handler = uncaptured_error_handler([](std::string_view) {});
  // The handler really exits, so the death test runs it in a child process and matches the text
  // against that child's stderr.
  EXPECT_EXIT(handler(Error{"device lost"}), ::testing::ExitedWithCode(1), "uncaptured Vulkan error");
}

}  // namespace
}  // namespace quorin::gpu
