/*
 * Checks how graphics adapters are ordered, how the choice is explained and which ones are listed.
 * Fake adapters go through order_adapters, which ranks them by device type, moves the one named by
 * the override variable or the preferred name to the front, and drops those that cannot present to
 * a given surface. The reason tests follow the same precedence: override, then preference, then
 * the device type. The override, the preferred name and the published list live outside the test
 * objects, so what one test leaves behind can reach the next.
 */
#include "gpu/adapter_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gpu/fake_adapters.h"
#include "gpu/adapter_registry.h"
#include "support/env_guard.h"

namespace quorin::gpu {
namespace {

using ::testing::ElementsAre;
using testing::adapter;
using testing::names;

class AdapterOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both inputs are cleared first, since an override set in the developer's own environment
    // would change the expected orders.
    env_.unset(kAdapterOverrideEnv);
    set_preferred_adapter(std::nullopt);
  }
  // The preferred name is not a member of the fixture and would otherwise outlive it.
  void TearDown() override { set_preferred_adapter(std::nullopt); }

  quorin::testing::EnvGuard env_;
  // Enumeration order: CPU first, discrete before integrated.
  std::vector<std::shared_ptr<Adapter>> adapters_{
      adapter("llvmpipe", DeviceType::Cpu),          adapter("Radeon RX", DeviceType::DiscreteGpu),
      adapter("Virtio GPU", DeviceType::VirtualGpu), adapter("Intel Iris", DeviceType::IntegratedGpu),
      adapter("Mystery", DeviceType::Other),         adapter("Radeon Pro", DeviceType::DiscreteGpu),
  };
};

TEST_F(AdapterOrder, RanksIntegratedDiscreteVirtualOtherCpuKeepingEnumerationOrderWithinARank) {
  // The two discrete adapters share a rank, so Radeon RX stays ahead of Radeon Pro as enumerated.
  EXPECT_THAT(names(order_adapters(adapters_, nullptr)),
              ElementsAre("Intel Iris", "Radeon RX", "Radeon Pro", "Virtio GPU", "Mystery", "llvmpipe"));
}

TEST_F(AdapterOrder, OverrideVariableComesFirstThenThePreferredName) {
  struct Case {
    const char* env;  // nullptr: unset
    std::optional<std::string> preferred;
    std::vector<std::string> order;
  };
  // Names match on a part of the text, and only one adapter moves per name: "Radeon" fits two, yet
  // Radeon Pro keeps its ranked place behind Intel Iris. With "llvm" and "Radeon Pro" both set,
  // the override takes first place, the preference second, and the rest follow by rank.
  const std::vector<Case> cases{
      {nullptr, "Radeon", {"Radeon RX", "Intel Iris", "Radeon Pro", "Virtio GPU", "Mystery", "llvmpipe"}},
      {nullptr, "Pro", {"Radeon Pro", "Intel Iris", "Radeon RX", "Virtio GPU", "Mystery", "llvmpipe"}},
      {"llvm", "Radeon Pro", {"llvmpipe", "Radeon Pro", "Intel Iris", "Radeon RX", "Virtio GPU", "Mystery"}},
      {"llvm", std::nullopt, {"llvmpipe", "Intel Iris", "Radeon RX", "Radeon Pro", "Virtio GPU", "Mystery"}},
      // No match, an empty name and a case mismatch change nothing.
      {"", "Nvidia", {"Intel Iris", "Radeon RX", "Radeon Pro", "Virtio GPU", "Mystery", "llvmpipe"}},
      {nullptr, "", {"Intel Iris", "Radeon RX", "Radeon Pro", "Virtio GPU", "Mystery", "llvmpipe"}},
      {"radeon", "intel", {"Intel Iris", "Radeon RX", "Radeon Pro", "Virtio GPU", "Mystery", "llvmpipe"}},
  };
  for (const Case& c : cases) {
    if (c.env) {
      env_.set(kAdapterOverrideEnv, c.env);
    } else {
      // The fixture lives through the whole loop, so a value set by an earlier row has to be
      // removed here.
      env_.unset(kAdapterOverrideEnv);
    }
    set_preferred_adapter(c.preferred);
    // Every row passes a null surface, so no adapter is dropped and only the order can differ.
    EXPECT_EQ(names(order_adapters(adapters_, nullptr)), c.order)
        << "env " << (c.env ? c.env : "(unset)") << ", preferred " << c.preferred.value_or("(none)");
  }
}

TEST_F(AdapterOrder, WithASurfaceOnlyAdaptersThatCanPresentRemain) {
  fake::FakeSurface surface({TextureFormat::Bgra8Unorm});
  const std::vector<std::shared_ptr<Adapter>> list{
      adapter("Intel Iris", DeviceType::IntegratedGpu, /*presents=*/false),
      adapter("Radeon RX", DeviceType::DiscreteGpu),
      adapter("llvmpipe", DeviceType::Cpu),
  };
  env_.set(kAdapterOverrideEnv, "Intel");  // names an adapter that is dropped
  // The surface filter wins over the override: a named adapter that cannot present is not brought
  // back.
  EXPECT_THAT(names(order_adapters(list, &surface)), ElementsAre("Radeon RX", "llvmpipe"));
  // With no surface the ability to present is not asked about, and Intel Iris returns to the
  // front.
  EXPECT_THAT(names(order_adapters(list, nullptr)), ElementsAre("Intel Iris", "Radeon RX", "llvmpipe"));
  const std::vector<std::shared_ptr<Adapter>> none{adapter("Intel Iris", DeviceType::IntegratedGpu, false)};
  // When no adapter can present the result is empty, with no fallback to one that cannot, so
  // callers must handle an empty list.
  EXPECT_TRUE(order_adapters(none, &surface).empty());
}

TEST_F(AdapterOrder, ChoiceReportNamesTheReasonAndRecordsTheActiveAdapter) {
  const AdapterInfo cpu{"llvmpipe (LLVM 15.0.6, 256 bits)", DeviceType::Cpu, "Vulkan", "llvmpipe",
                        "Mesa 22.3.6 (LLVM 15.0.6)"};
  const AdapterInfo gpu{"Radeon RX", DeviceType::DiscreteGpu, "Vulkan", "radv", "Mesa 22.3.6"};
  // With neither name set, the device type alone decides between the two reasons.
  EXPECT_EQ(adapter_choice_reason(cpu), AdapterChoiceReason::SoftwareFallback);
  EXPECT_EQ(adapter_choice_reason(gpu), AdapterChoiceReason::Selected);
  set_preferred_adapter("Radeon");
  EXPECT_EQ(adapter_choice_reason(gpu), AdapterChoiceReason::PrefNamed);
  env_.set(kAdapterOverrideEnv, "RX");
  // "RX" and the preferred "Radeon" both fit this adapter, and the override is the reason
  // reported.
  EXPECT_EQ(adapter_choice_reason(gpu), AdapterChoiceReason::ForcedEnv);
  env_.set(kAdapterOverrideEnv, "llvm");  // forces another adapter: the preference explains this one
  EXPECT_EQ(adapter_choice_reason(gpu), AdapterChoiceReason::PrefNamed);
  EXPECT_EQ(adapter_choice_reason(cpu), AdapterChoiceReason::ForcedEnv);

  // With "llvm" still set the report below would give the forced reason instead of the software
  // fallback.
  env_.unset(kAdapterOverrideEnv);
  set_preferred_adapter(std::nullopt);
  fake::FakeAdapterSetup setup;
  setup.info = cpu;
  const auto lavapipe = adapter(setup);
  ::testing::internal::CaptureStderr();
  // Has two effects, both checked below: one line on stderr, in which the last two info fields are
  // joined as the driver, and the stored name of the active adapter.
  report_adapter_choice(*lavapipe);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[gpu] software-fallback: llvmpipe (LLVM 15.0.6, 256 bits) | backend = Vulkan | type = Cpu | "
            "driver = llvmpipe Mesa 22.3.6 (LLVM 15.0.6)\n");
  EXPECT_EQ(active_adapter_name(), cpu.name);
}

TEST(AdapterList, LeavesOutCpuAdaptersAndRepeatedNamesAndKeepsTheFirstPublishedList) {
  const std::vector<std::shared_ptr<Adapter>> list{
      adapter("Radeon RX", DeviceType::DiscreteGpu), adapter("llvmpipe", DeviceType::Cpu),
      adapter("Intel Iris", DeviceType::IntegratedGpu), adapter("Radeon RX", DeviceType::DiscreteGpu)};
  // Four adapters become two: the CPU one and the second Radeon RX go, and the others keep their
  // enumeration order instead of being ranked.
  const auto collected = collect_adapters(list);
  EXPECT_EQ(collected, (std::vector<AdapterEntry>{{"Radeon RX", DeviceType::DiscreteGpu},
                                                  {"Intel Iris", DeviceType::IntegratedGpu}}));
  // Holds only while nothing else in this process has published a list.
  EXPECT_TRUE(enumerated_adapters().empty());
  EXPECT_TRUE(publish_enumerated_adapters(collected));
  // A second publish is refused and reported by the return value; the first list stays as it was.
  EXPECT_FALSE(publish_enumerated_adapters({{"Other", DeviceType::Other}}));
  EXPECT_EQ(enumerated_adapters(), collected);
}

}  // namespace
}  // namespace quorin::gpu
