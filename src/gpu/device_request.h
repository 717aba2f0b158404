#pragma once

// Obtaining a device: up to three requests per adapter, adapters in the order
// given. Shared by the warm-up, window creation and the adapter switch.

#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "gpu/adapter.h"
#include "gpu/device.h"

namespace quorin::gpu {

struct DeviceSet {
  std::shared_ptr<Adapter> adapter;
  std::shared_ptr<Device> device;
};

// The requests to try on an adapter, in order: with dual-source blending
// (only when offered) and the default limits raised to the adapter's largest
// 2-D texture; the same without the feature; then the adapter's own limits.
std::vector<DeviceRequest> device_request_attempts(const Adapter& adapter);

// The first request that gives a device wins; the device gets `on_error` as
// its handler of uncaptured errors. Otherwise the last request's error.
std::expected<std::shared_ptr<Device>, Error> request_device_attempts(Adapter& adapter,
                                                                      const UncapturedErrorHandler& on_error);

// Tries the adapters in order; reports the one that gave a device. An adapter
// whose attempts all failed is logged and the next is tried.
std::optional<DeviceSet> request_gpu_device(std::span<const std::shared_ptr<Adapter>> ordered,
                                            const UncapturedErrorHandler& on_error);

}  // namespace quorin::gpu
