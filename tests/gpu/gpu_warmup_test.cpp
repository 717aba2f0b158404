/*
 * Runs the GPU warm-up against fake adapters and checks which device reaches the handover channel,
 * what is logged and what is published. The fixture builds a WarmupConfig whose instance lists the
 * fixture's own adapters; a test passes it to the warm-up together with a channel and then reads
 * the channel. The first test goes through start_gpu_warmup and waits for the message, while the
 * others call gpu_warmup_main directly and can poll as soon as it returns. The override variable
 * and the preferred adapter outlive a test, so both are reset before each one.
 */
#include "gpu/gpu_warmup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "base/named_thread.h"
#include "gpu/fake_adapters.h"
#include "gpu/adapter_order.h"
#include "gpu/adapter_registry.h"
#include "support/env_guard.h"

namespace quorin::gpu {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class GpuWarmup : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.unset(kAdapterOverrideEnv);
    set_preferred_adapter(std::nullopt);
  }

  // The instance lambda reads adapters_ when it is called, so a test may replace the list
  // beforehand, and the fixture must outlive that call. The adapter name is captured by value.
  WarmupConfig config(std::optional<std::string> gpu_adapter) {
    WarmupConfig c;
    c.create_instance = [this]() -> std::expected<std::shared_ptr<Instance>, Error> {
      return std::make_shared<fake::FakeInstance>(adapters_);
    };
    c.read_gpu_adapter = [gpu_adapter] { return gpu_adapter; };
    return c;
  }

  quorin::testing::EnvGuard env_;
  std::shared_ptr<fake::FakeAdapter> cpu_ = testing::adapter("llvmpipe", DeviceType::Cpu);
  std::shared_ptr<fake::FakeAdapter> discrete_ = testing::adapter("Radeon RX", DeviceType::DiscreteGpu);
  // Same name and type as discrete_: the first of the two must be chosen, and the published list
  // must show the pair once.
  std::shared_ptr<fake::FakeAdapter> twin_ = testing::adapter("Radeon RX", DeviceType::DiscreteGpu);
  std::shared_ptr<fake::FakeAdapter> integrated_ = testing::adapter("Intel Iris", DeviceType::IntegratedGpu);
  std::vector<std::shared_ptr<Adapter>> adapters_{cpu_, discrete_, twin_, integrated_};
};

TEST_F(GpuWarmup, HandsOverTheDeviceOfTheConfiguredAdapterAndPublishesTheList) {
  auto handover = make_gpu_handover();
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(start_gpu_warmup(handover, config("Radeon")));
  auto context = handover->recv_for(10s);
  // The capture ends as soon as the message arrives, so the log line has to be written before the
  // message is sent.
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(context);
  ASSERT_TRUE(context->instance);
  ASSERT_TRUE(context->device);
  EXPECT_EQ(context->device->adapter, discrete_) << "the config.ini name beats the integrated GPU";
  EXPECT_TRUE(integrated_->requests().empty());
  EXPECT_EQ(preferred_adapter(), "Radeon");
  EXPECT_THAT(err, ::testing::HasSubstr("[gpu] pref-named: Radeon RX"));
  // Two entries from four adapters: the CPU adapter is left out and the twins share one entry.
  EXPECT_EQ(enumerated_adapters(), (std::vector<AdapterEntry>{{"Radeon RX", DeviceType::DiscreteGpu},
                                                              {"Intel Iris", DeviceType::IntegratedGpu}}));
}

TEST_F(GpuWarmup, OverrideVariableBeatsTheConfiguredAdapter) {
  // Part of a name is enough: "llvm" selects "llvmpipe", a CPU adapter that the published list
  // leaves out.
  env_.set(kAdapterOverrideEnv, "llvm");
  auto handover = make_gpu_handover();
  ::testing::internal::CaptureStderr();
  gpu_warmup_main(handover, config("Radeon"));
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("[gpu] forced-env: llvmpipe"));
  auto context = handover->try_recv();
  ASSERT_TRUE(context && context->device);
  EXPECT_EQ(context->device->adapter, cpu_);
}

TEST_F(GpuWarmup, WithNoAdapterGivingADeviceTheMessageCarriesOnlyTheInstance) {
  fake::FakeAdapterSetup broken;
  broken.info = {"Broken", DeviceType::DiscreteGpu, "Fake", "", ""};
  broken.refuses = [](const DeviceRequest&) { return true; };
  adapters_ = {testing::adapter(broken)};
  auto handover = make_gpu_handover();
  ::testing::internal::CaptureStderr();
  gpu_warmup_main(handover, config(std::nullopt));
  ::testing::internal::GetCapturedStderr();
  auto context = handover->try_recv();
  ASSERT_TRUE(context);
  EXPECT_TRUE(context->instance);
  EXPECT_FALSE(context->device);
  EXPECT_EQ(preferred_adapter(), std::nullopt) << "no gpu_adapter value sets no preference";
}

TEST_F(GpuWarmup, AMessageForAReceiverThatStoppedWaitingIsDropped) {
  auto handover = make_gpu_handover();
  handover->close();  // the first window gave up
  auto cfg = config(std::nullopt);
  ::testing::internal::CaptureStderr();
  gpu_warmup_main(handover, cfg);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(handover->try_recv());
}

TEST_F(GpuWarmup, AnInstanceThatCannotBeMadeClosesTheChannelWithoutAMessage) {
  auto handover = make_gpu_handover();
  WarmupConfig cfg;
  cfg.create_instance = []() -> std::expected<std::shared_ptr<Instance>, Error> {
    return std::unexpected(Error{"vkCreateInstance: VK_ERROR_INCOMPATIBLE_DRIVER"});
  };
  ::testing::internal::CaptureStderr();
  gpu_warmup_main(handover, cfg);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("VK_ERROR_INCOMPATIBLE_DRIVER"));
  // Closing lets a receiver stop waiting at once instead of sitting out its timeout.
  EXPECT_TRUE(handover->closed());
  EXPECT_FALSE(handover->recv_for(0s));
}

}  // namespace
}  // namespace quorin::gpu
