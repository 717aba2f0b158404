/*
 * Checks how a window's surface is given a GPU device, and which texts are produced when that
 * fails. Fake adapters that grant or refuse device requests are put behind a GpuState, and
 * attach_window_gpu is run on it with a fake surface. The tests then read the returned value, the
 * state's device list and the configurations the surface recorded. The device list is shared by
 * the windows of one state, so a second attach on the same state shows whether a device is reused.
 * The failure texts are built from the attach error and a list of adapters.
 */
#include "app/frame/window_gpu.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gpu/adapter_registry.h"
#include "gpu/fake_adapter.h"

namespace quorin::app {
namespace {

using gpu::DeviceType;
using gpu::TextureFormat;

std::shared_ptr<gpu::fake::FakeAdapter> adapter(std::string name, DeviceType type, bool refuses) {
  gpu::fake::FakeAdapterSetup setup;
  setup.info = {std::move(name), type, "Fake", "fakedrv", "1.0"};
  // The callback is set only for a refusing adapter and turns down whatever is requested.
  if (refuses) setup.refuses = [](const gpu::DeviceRequest&) { return true; };
  return std::make_shared<gpu::fake::FakeAdapter>(std::move(setup));
}

GpuState gpu_over(std::vector<std::shared_ptr<gpu::Adapter>> adapters) {
  // The device list starts out empty, so the first attach has to get its device from an adapter.
  GpuState state;
  state.instance = std::make_shared<gpu::fake::FakeInstance>(std::move(adapters));
  return state;
}

const gpu::FailureAlert kNoAlert = [](std::string_view) {};

TEST(WindowGpu, AFailingDeviceGivesTheExitLogLineAndTheStartupAlert) {
  // Both adapters refuse, so the search runs through the whole list without a device.
  GpuState gpu = gpu_over({adapter("Broken GPU", DeviceType::DiscreteGpu, true),
                           adapter("Soft", DeviceType::Cpu, true)});
  gpu::fake::FakeSurface surface({TextureFormat::Bgra8Unorm});
  const auto attached = attach_window_gpu(gpu, surface, 800, 600, kNoAlert);
  ASSERT_FALSE(attached.has_value());
  EXPECT_EQ(attached.error(), "no compatible device");
  // A failed attach leaves neither a device entry nor a configured surface behind.
  EXPECT_TRUE(gpu.devices.empty());
  EXPECT_TRUE(surface.configurations.empty());

  // The adapters found while trying are the ones the report lists (the CPU
  // one is not worth naming).
  EXPECT_EQ(surface_failure_log_line(attached.error(), gpu::enumerated_adapters()),
            "[app] 建 surface 失败：no compatible device；本机适配器：Broken GPU[DiscreteGpu]");
  // The alert carries the error text and the log path unchanged, the path as its last line.
  EXPECT_EQ(surface_failure_alert(attached.error(), "/home/u/.local/share/quorin/exit.log"),
            "初始化图形设备失败。\n\nno compatible device\n\n"
            "已依次尝试本机每一块显卡，均未能创建图形设备。\n最常见的原因是显卡驱动损坏或更新出错：可尝试重启电脑，"
            "或到显卡官网重新安装驱动后再试。\n\n若仍失败，请把这份日志发给开发者（里面记录了每块显卡的失败原因）：\n"
            "/home/u/.local/share/quorin/exit.log");
}

TEST(WindowGpu, TheAdapterListNamesEachAdapterWithItsKindOrSaysNoneWasFound) {
  const std::vector<gpu::AdapterEntry> two = {{"Intel UHD", DeviceType::IntegratedGpu},
                                              {"GeForce", DeviceType::DiscreteGpu}};
  // The order of the list is kept, and the separator stands only between entries.
  EXPECT_EQ(adapter_list_text(two), "Intel UHD[IntegratedGpu]、GeForce[DiscreteGpu]");
  EXPECT_EQ(adapter_list_text({}), "（一块都没枚举到）");
  EXPECT_EQ(surface_failure_log_line("create_surface failed: lost", {}),
            "[app] 建 surface 失败：create_surface failed: lost；本机适配器：（一块都没枚举到）");
}

TEST(WindowGpu, TheFirstWindowAddsADeviceAndLaterWindowsShareIt) {
  // Both adapters are kept in variables, so the test can tell later which one supplied the device
  // and how often it was asked.
  auto broken = adapter("Broken", DeviceType::DiscreteGpu, true);
  auto good = adapter("Good", DeviceType::IntegratedGpu, false);
  GpuState gpu = gpu_over({broken, good});
  gpu::fake::FakeSurface first({TextureFormat::Bgra8Unorm});
  const auto a = attach_window_gpu(gpu, first, 800, 600, kNoAlert);
  ASSERT_TRUE(a.has_value()) << a.error();
  EXPECT_EQ(a->device_index, 0u);
  ASSERT_EQ(gpu.devices.size(), 1u);
  // The refusing adapter leaves no gap in the list: the working one, though second in the
  // instance, gets index 0.
  EXPECT_EQ(gpu.devices[0].adapter, good);
  ASSERT_EQ(first.configurations.size(), 1u);
  EXPECT_EQ(first.configurations[0].width, 800u);
  EXPECT_EQ(first.configurations[0].height, 600u);

  gpu::fake::FakeSurface second({TextureFormat::Bgra8Unorm});
  // Counted after the first attach. An unchanged count at the end shows that the second window
  // caused no new device request.
  const std::size_t requests = good->requests().size();
  const auto b = attach_window_gpu(gpu, second, 300, 200, kNoAlert);
  ASSERT_TRUE(b.has_value()) << b.error();
  EXPECT_EQ(b->device_index, 0u);
  EXPECT_EQ(gpu.devices.size(), 1u);
  EXPECT_EQ(good->requests().size(), requests);
}

TEST(WindowGpu, ASurfaceWithoutAUsableFormatIsASurfaceFailure) {
  GpuState gpu = gpu_over({adapter("Good", DeviceType::IntegratedGpu, false)});
  // The adapter would grant a device, so the surface's only format, a single-channel one, is what
  // makes this attach fail.
  gpu::fake::FakeSurface surface({TextureFormat::R8Unorm});
  const auto attached = attach_window_gpu(gpu, surface, 10, 10, kNoAlert);
  ASSERT_FALSE(attached.has_value());
  EXPECT_EQ(attached.error(), "unsupported surface format");
}

}  // namespace
}  // namespace quorin::app
