#include "app/frame/window_gpu.h"

#include <fmt/format.h>

#include "gpu/adapter_order.h"
#include "gpu/device_request.h"

namespace quorin::app {

namespace {

std::optional<std::size_t> device_for(GpuState& gpu, gpu::Surface& surface, const gpu::FailureAlert& alert) {
  for (std::size_t i = 0; i < gpu.devices.size(); ++i) {
    if (!surface.formats(*gpu.devices[i].adapter).empty()) return i;
  }
  const auto adapters = gpu.instance->enumerate_adapters();
  gpu::publish_enumerated_adapters(gpu::collect_adapters(adapters));
  const auto ordered = gpu::order_adapters(adapters, &surface);
  auto set = gpu::request_gpu_device(ordered, gpu::uncaptured_error_handler(alert));
  if (!set) return std::nullopt;
  gpu.devices.push_back(*set);
  return gpu.devices.size() - 1;
}

}  // namespace

std::expected<WindowGpu, std::string> attach_window_gpu(GpuState& gpu, gpu::Surface& surface, std::uint32_t width,
                                                        std::uint32_t height, const gpu::FailureAlert& alert) {
  const auto index = device_for(gpu, surface, alert);
  if (!index) return std::unexpected(std::string("no compatible device"));
  const gpu::DeviceSet& set = gpu.devices[*index];
  auto setup =
      gpu::choose_surface_format(surface, *set.adapter, *index, *set.device, width, height, gpu::PresentMode::Fifo);
  if (!setup) return std::unexpected(setup.error().message);
  return WindowGpu{*index, *setup};
}

std::string adapter_list_text(std::span<const gpu::AdapterEntry> adapters) {
  std::string out;
  for (const auto& a : adapters) {
    if (!out.empty()) out += "、";
    out += fmt::format("{}[{}]", a.name, gpu::device_type_name(a.type));
  }
  return out.empty() ? std::string("（一块都没枚举到）") : out;
}

std::string surface_failure_log_line(std::string_view error, std::span<const gpu::AdapterEntry> adapters) {
  return fmt::format("[app] 建 surface 失败：{}；本机适配器：{}", error, adapter_list_text(adapters));
}

std::string surface_failure_alert(std::string_view error, std::string_view log_path) {
  const std::string hint = fmt::format(
      "已依次尝试本机每一块显卡，均未能创建图形设备。\n最常见的原因是显卡驱动损坏或更新出错：可尝试重启电脑，"
      "或到显卡官网重新安装驱动后再试。\n\n若仍失败，请把这份日志发给开发者（里面记录了每块显卡的失败原因）：\n{}",
      log_path);
  return fmt::format("初始化图形设备失败。\n\n{}\n\n{}", error, hint);
}

}  // namespace quorin::app
