/*
 * Gives windows their GPU device and surface setup, and keeps devices and renderers in GpuState so
 * that windows can share them. A window refers to its device by index in gpu.devices, and that
 * device's renderer sits at the same index in gpu.renderers. Devices are only ever appended here,
 * which keeps indexes already handed out valid. A first attachment prefers a device that exists,
 * while a switch follows the adapter order. The last functions word the failures for the log and
 * the alert.
 */
#include "app/frame/window_gpu.h"

#include <fmt/format.h>

#include "app/watchdogs.h"
#include "base/exit_log.h"
#include "gpu/adapter_order.h"
#include "gpu/device_request.h"
#include "gpu/theme_icon_source.h"
#include "store/settings/derived_settings.h"

namespace quorin::app {

namespace {

// The index must already name an entry of gpu.devices; it is not checked. It is carried into the
// result, so the window later finds the renderer made for the same device.
std::expected<WindowGpu, std::string> configure_surface(GpuState& gpu, gpu::Surface& surface, std::size_t index,
                                                        std::uint32_t width, std::uint32_t height) {
  const gpu::DeviceSet& set = gpu.devices[index];
  auto setup =
      gpu::choose_surface_format(surface, *set.adapter, index, *set.device, width, height, gpu::PresentMode::Fifo);
  if (!setup) return std::unexpected(setup.error().message);
  return WindowGpu{index, *setup};
}

// A device made earlier on an adapter of this name that can present to the
// surface.
std::optional<std::size_t> device_on(const GpuState& gpu, const gpu::Adapter& adapter, const gpu::Surface& surface) {
  for (std::size_t i = 0; i < gpu.devices.size(); ++i) {
    const gpu::Adapter& made_on = *gpu.devices[i].adapter;
    // The name alone is not enough: the device must also be able to present to this window's
    // surface.
    if (made_on.info().name == adapter.info().name && made_on.can_present(surface)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> device_for(GpuState& gpu, gpu::Surface& surface, const gpu::FailureAlert& alert) {
  for (std::size_t i = 0; i < gpu.devices.size(); ++i) {
    // A surface that lists a format for the adapter can be drawn to by its device. The earliest
    // device that fits is taken whatever the adapter order says, so a further window usually
    // shares the first one's device.
    if (!surface.formats(*gpu.devices[i].adapter).empty()) return i;
  }
  const auto adapters = gpu.instance->enumerate_adapters();
  // Published before a device is requested, so the list of adapters is there even when the request
  // fails.
  gpu::publish_enumerated_adapters(gpu::collect_adapters(adapters));
  const auto ordered = gpu::order_adapters(adapters, &surface);
  auto set = gpu::request_gpu_device(ordered, gpu::uncaptured_error_handler(alert));
  if (!set) return std::nullopt;
  gpu.devices.push_back(*set);
  return gpu.devices.size() - 1;
}

}  // namespace

// If the surface setup fails after a device was made, that device stays in gpu.devices and can
// serve a later window.
std::expected<WindowGpu, std::string> attach_window_gpu(GpuState& gpu, gpu::Surface& surface, std::uint32_t width,
                                                        std::uint32_t height, const gpu::FailureAlert& alert) {
  const auto index = device_for(gpu, surface, alert);
  if (!index) return std::unexpected(std::string("no compatible device"));
  return configure_surface(gpu, surface, *index, width, height);
}

std::expected<WindowGpu, std::string> switch_window_gpu(GpuState& gpu, gpu::Surface& surface, std::uint32_t width,
                                                        std::uint32_t height, const gpu::FailureAlert& alert) {
  const auto ordered = gpu::order_adapters(gpu.instance->enumerate_adapters(), &surface);
  if (ordered.empty()) return std::unexpected(std::string("no compatible adapter for preference"));
  // Order comes before reuse: an existing device is taken only when its adapter's turn comes. With
  // A before B and a device on B alone, A is tried with a new device first, and B's is used if A
  // refuses.
  for (const auto& adapter : ordered) {
    if (const auto index = device_on(gpu, *adapter, surface)) {
      // The windows are back on an adapter used before: it is the active
      // one again, or a later switch to the adapter left would be taken
      // for one to the adapter already in use.
      gpu::set_active_adapter_name(adapter->info().name);
      return configure_surface(gpu, surface, *index, width, height);
    }
    auto device = gpu::request_device_attempts(*adapter, gpu::uncaptured_error_handler(alert));
    if (device) {
      gpu::report_adapter_choice(*adapter);
      gpu.devices.push_back({adapter, std::move(*device)});
      // A failed surface setup ends the switch with its error; the loop moves on only when the
      // device request itself fails.
      return configure_surface(gpu, surface, gpu.devices.size() - 1, width, height);
    }
    // Logged per adapter, because the error returned after the loop does not say which adapters
    // were tried.
    base::exit_log(fmt::format("[gpu] request_device 失败：{} → 尝试下一块适配器", adapter->info().name));
  }
  return std::unexpected(std::string("request_device failed on every adapter"));
}

std::string surface_creation_error(const gpu::Error& error) { return "create_surface failed: " + error.message; }

// The renderer is made on first use and then kept. The icon theme and start-up callback count only
// in the call that creates it; later calls get the same object and their arguments go unused. The
// reference stays good when the list grows, since the list holds pointers.
gpu::UiRenderer& shared_renderer(GpuState& gpu, std::size_t device_index, IconThemeLoad& icon_theme,
                                 StartupMark startup_mark) {
  // Growing the list can leave empty slots: if device 2 asks first, the size becomes 3 and slots 0
  // and 1 stay null until their devices ask.
  if (gpu.renderers.size() <= device_index) gpu.renderers.resize(device_index + 1);
  auto& renderer = gpu.renderers[device_index];
  if (!renderer) {
    gpu::RendererConfig config;
    config.texture_budget = store::gpu_texture_budget();
    config.icon_source = gpu::theme_icon_source(loaded_icon_theme(icon_theme));
    // The renderer builds its pipelines on the first frame it draws; those
    // steps show in the start-up trace.
    config.startup_mark = std::move(startup_mark);
    renderer = std::make_unique<gpu::UiRenderer>(*gpu.devices[device_index].device, std::move(config));
  }
  return *renderer;
}

gpu::FailureAlert gpu_failure_alert(const App& app) {
  // Holds a reference to the App's arguments, not a copy, so the App must outlive the alert and
  // any device error handler that was given it.
  return [&args = app.args](std::string_view message) { show_startup_failure_alert(args, message); };
}

std::string adapter_list_text(std::span<const gpu::AdapterEntry> adapters) {
  std::string out;
  for (const auto& a : adapters) {
    if (!out.empty()) out += "、";
    out += fmt::format("{}[{}]", a.name, gpu::device_type_name(a.type));
  }
  // An empty list yields a phrase saying that no adapter was found, so the log line does not end
  // in a blank.
  return out.empty() ? std::string("（一块都没枚举到）") : out;
}

std::string surface_failure_log_line(std::string_view error, std::span<const gpu::AdapterEntry> adapters) {
  return fmt::format("[app] 建 surface 失败：{}；本机适配器：{}", error, adapter_list_text(adapters));
}

std::string surface_failure_alert(std::string_view error, std::string_view log_path) {
  // Placed after the headline and the raw error in the final text; the log path ends it on a line
  // of its own.
  const std::string hint = fmt::format(
      "已依次尝试本机每一块显卡，均未能创建图形设备。\n最常见的原因是显卡驱动损坏或更新出错：可尝试重启电脑，"
      "或到显卡官网重新安装驱动后再试。\n\n若仍失败，请把这份日志发给开发者（里面记录了每块显卡的失败原因）：\n{}",
      log_path);
  return fmt::format("初始化图形设备失败。\n\n{}\n\n{}", error, hint);
}

}  // namespace quorin::app
