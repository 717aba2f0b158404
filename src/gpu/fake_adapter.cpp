/*
 * Answers device requests by comparing them with the setup, and plays back surface statuses from a
 * queue, without touching a GPU. The surface creates its texture in configure, so a test
 * configures before it acquires.
 */
#include "gpu/fake_adapter.h"

#include "gpu/recording_device.h"

namespace quorin::gpu::fake {

bool FakeAdapter::can_present(const Surface& surface) const {
  return setup_.presents && dynamic_cast<const FakeSurface*>(&surface) != nullptr;
}

std::expected<std::shared_ptr<Device>, Error> FakeAdapter::request_device(const DeviceRequest& request) {
  // Recorded ahead of the checks, so refused requests are listed too.
  requests_.push_back(request);
  if (request.features.dual_source_blending && !setup_.features.dual_source_blending) {
    return std::unexpected(Error{"dual-source blending not offered"});
  }
  if (!limits_within(request.limits, setup_.limits)) return std::unexpected(Error{"limits out of reach"});
  // Runs last, so the hook sees just the requests that passed the feature and limit checks; an
  // empty hook refuses nothing.
  if (setup_.refuses && setup_.refuses(request)) return std::unexpected(Error{"refused"});
  return std::make_shared<RecordingDevice>(request.features, request.limits);
}

std::vector<TextureFormat> FakeSurface::formats(const Adapter& adapter) const {
  return adapter.can_present(*this) ? formats_ : std::vector<TextureFormat>{};
}

std::expected<void, Error> FakeSurface::configure(Device&, const SurfaceConfiguration& config) {
  configurations.push_back(config);
  texture_ = make_recording_texture(
      TextureDesc{"surface", config.width, config.height, config.format, TextureUsage::RenderAttachment});
  return {};
}

SurfaceFrame FakeSurface::acquire() {
  SurfaceStatus status = SurfaceStatus::Success;
  if (!acquire_script.empty()) {
    status = acquire_script.front();
    acquire_script.pop_front();
  }
  // The other statuses come with a null texture, and so does a usable one before the first
  // configure.
  const bool usable = status == SurfaceStatus::Success || status == SurfaceStatus::Suboptimal;
  return {status, usable ? texture_.get() : nullptr};
}

SurfaceStatus FakeSurface::present(std::span<const PixelRect>) {
  ++presents;
  return SurfaceStatus::Success;
}

}  // namespace quorin::gpu::fake
