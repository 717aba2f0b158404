/*
 * Walks the adapters and, for each, a short list of requests from most to least demanding,
 * stopping at the first device. A failure moves on to the next request, then the next adapter;
 * only when all are used up does the caller get nothing.
 */
#include "gpu/device_request.h"

#include "base/exit_log.h"
#include "gpu/adapter_order.h"

namespace quorin::gpu {

std::vector<DeviceRequest> device_request_attempts(const Adapter& adapter) {
  Limits standard = default_limits();
  // The default limit could be smaller than what the adapter allows, which would cap texture and
  // surface sizes needlessly.
  standard.max_texture_dimension_2d = adapter.limits().max_texture_dimension_2d;
  std::vector<DeviceRequest> attempts;
  if (adapter.features().dual_source_blending) attempts.push_back({Features{true}, standard});
  attempts.push_back({Features{}, standard});
  attempts.push_back({Features{}, adapter.limits()});
  return attempts;
}

std::expected<std::shared_ptr<Device>, Error> request_device_attempts(Adapter& adapter,
                                                                      const UncapturedErrorHandler& on_error) {
  // Replaced by each failure, so the caller sees the error of the last request.
  Error last{"no device request was made"};
  for (const DeviceRequest& request : device_request_attempts(adapter)) {
    auto device = adapter.request_device(request);
    if (device) {
      (*device)->set_uncaptured_error_handler(on_error);
      return device;
    }
    last = std::move(device.error());
  }
  return std::unexpected(std::move(last));
}

std::optional<DeviceSet> request_gpu_device(std::span<const std::shared_ptr<Adapter>> ordered,
                                            const UncapturedErrorHandler& on_error) {
  for (const auto& adapter : ordered) {
    auto device = request_device_attempts(*adapter, on_error);
    if (device) {
      report_adapter_choice(*adapter);
      // The adapter is kept beside its device, so both stay alive as long as the set does.
      return DeviceSet{adapter, std::move(*device)};
    }
    const AdapterInfo& info = adapter->info();
    std::string line = "[gpu] request_device 失败：" + info.name + "（";
    line += device_type_name(info.type);
    line += "）→ 尝试下一块适配器";
    base::exit_log(line);
  }
  return std::nullopt;
}

}  // namespace quorin::gpu
