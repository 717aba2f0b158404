#pragma once

// The GPU instance and the adapters (physical devices) it offers.

#include <cstdint>
#include <expected>
#include <memory>
#include <vector>

#include "gpu/device.h"
#include "gpu/types.h"

namespace quorin::gpu {

class Surface;

class Adapter {
 public:
  virtual ~Adapter() = default;
  virtual const AdapterInfo& info() const = 0;
  // What the adapter could offer a device.
  virtual Features features() const = 0;
  virtual Limits limits() const = 0;
  virtual bool can_present(const Surface& surface) const = 0;
  // Fails when a requested feature is missing or a limit is out of reach.
  virtual std::expected<std::shared_ptr<Device>, Error> request_device(const DeviceRequest& request) = 0;
};

class Instance {
 public:
  virtual ~Instance() = default;
  // In the system's enumeration order.
  virtual std::vector<std::shared_ptr<Adapter>> enumerate_adapters() = 0;
  // Messages of error severity the validation layer reported (0 without it).
  virtual std::uint64_t validation_error_count() const = 0;
};

}  // namespace quorin::gpu
