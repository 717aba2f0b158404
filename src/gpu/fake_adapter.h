#pragma once

// Scripted adapters, instance and surface for tests of adapter choice,
// device requests and surface set-up. Devices they give are
// RecordingDevices.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gpu/adapter.h"
#include "gpu/surface.h"

namespace quorin::gpu::fake {

struct FakeAdapterSetup {
  AdapterInfo info;
  Features features;
  Limits limits = default_limits();
  bool presents = true;  // can present to every FakeSurface
  // Refuses a request it would otherwise grant; a request beyond the
  // features or limits above is refused anyway.
  std::function<bool(const DeviceRequest&)> refuses;
};

class FakeAdapter final : public Adapter {
 public:
  explicit FakeAdapter(FakeAdapterSetup setup) : setup_(std::move(setup)) {}
  const AdapterInfo& info() const override { return setup_.info; }
  Features features() const override { return setup_.features; }
  Limits limits() const override { return setup_.limits; }
  bool can_present(const Surface& surface) const override;
  std::expected<std::shared_ptr<Device>, Error> request_device(const DeviceRequest& request) override;

  // Every request made, in order.
  const std::vector<DeviceRequest>& requests() const { return requests_; }

 private:
  FakeAdapterSetup setup_;
  std::vector<DeviceRequest> requests_;
};

class FakeInstance final : public Instance {
 public:
  explicit FakeInstance(std::vector<std::shared_ptr<Adapter>> adapters) : adapters_(std::move(adapters)) {}
  std::vector<std::shared_ptr<Adapter>> enumerate_adapters() override { return adapters_; }
  std::uint64_t validation_error_count() const override { return 0; }

 private:
  std::vector<std::shared_ptr<Adapter>> adapters_;
};

class FakeSurface final : public Surface {
 public:
  // The formats every presenting adapter is offered.
  explicit FakeSurface(std::vector<TextureFormat> formats) : formats_(std::move(formats)) {}

  std::vector<TextureFormat> formats(const Adapter& adapter) const override;
  std::expected<void, Error> configure(Device& device, const SurfaceConfiguration& config) override;
  // Answers from `acquire_script` while it lasts, then Success.
  SurfaceFrame acquire() override;
  SurfaceStatus present(std::span<const PixelRect> changed) override;

  std::deque<SurfaceStatus> acquire_script;
  std::vector<SurfaceConfiguration> configurations;  // every configure, in order
  std::size_t presents = 0;

 private:
  std::vector<TextureFormat> formats_;
  std::unique_ptr<Texture> texture_;
};

}  // namespace quorin::gpu::fake
