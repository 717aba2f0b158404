/*
 * Puts one object behind both the Device and the Queue interface and leaves frame handling to a
 * shared DeviceCore. Polling, idle waits and error reporting go straight to that core, where
 * uploads and deferred releases are tied to numbered frames. Features and limits are stored at
 * construction and handed out by reference. The free function at the end starts from raw Vulkan
 * handles and reports failure through its result.
 */
#pragma once

// The Vulkan implementation of Device and its Queue.

#include <vulkan/vulkan.h>

#include <memory>

#include "gpu/device.h"
#include "gpu/vulkan/vk_device_core.h"

namespace quorin::gpu::vk {

class VulkanDevice final : public Device, public Queue {
 public:
  // Expects a core on which init() has already succeeded: nothing here calls it, and opening a
  // frame needs the command pools and fences it makes.
  VulkanDevice(std::shared_ptr<DeviceCore> core, Features features, Limits limits)
      : core_(std::move(core)), features_(features), limits_(limits) {}

  const Features& features() const override { return features_; }
  const Limits& limits() const override { return limits_; }
  // Device and queue are the same object, so the reference is valid just as long as the device.
  Queue& queue() override { return *this; }

  std::expected<std::shared_ptr<Buffer>, Error> create_buffer(const BufferDesc& desc) override;
  std::expected<std::shared_ptr<Texture>, Error> create_texture(const TextureDesc& desc) override;
  std::expected<std::shared_ptr<Sampler>, Error> create_sampler(const SamplerDesc& desc) override;
  std::expected<std::shared_ptr<BindGroupLayout>, Error> create_bind_group_layout(
      const BindGroupLayoutDesc& desc) override;
  std::expected<std::shared_ptr<BindGroup>, Error> create_bind_group(const BindGroupDesc& desc) override;
  std::expected<std::shared_ptr<Pipeline>, Error> create_pipeline(const PipelineDesc& desc) override;
  std::unique_ptr<CommandEncoder> create_command_encoder(const std::string& label) override;
  std::expected<std::vector<std::uint8_t>, Error> read_texture(Texture& texture) override;
  // Does not block and does not submit: work still being recorded stays open, and releases tied to
  // it stay queued.
  void poll() override { core_->collect(); }
  // Unlike poll(), this submits an open frame first, so uploads recorded without a later submit
  // also reach the GPU.
  void wait_idle() override { core_->flush_and_wait(); }
  void set_uncaptured_error_handler(UncapturedErrorHandler handler) override {
    core_->set_error_handler(std::move(handler));
  }

  void write_buffer(Buffer& buffer, std::uint64_t offset, std::span<const std::byte> bytes) override;
  void write_texture(Texture& texture, const PixelRect& region, std::span<const std::byte> bytes,
                     std::uint32_t bytes_per_row) override;
  void submit(std::unique_ptr<CommandEncoder> encoder) override;

  const std::shared_ptr<DeviceCore>& core() const { return core_; }

 private:
  // Shared ownership lets the core outlive this object, so its destructor, which destroys the
  // VkDevice, runs when the last holder lets go.
  std::shared_ptr<DeviceCore> core_;
  Features features_;
  Limits limits_;
};

// Takes ownership of `device` (also when it fails).
std::expected<std::shared_ptr<Device>, Error> create_vulkan_device(std::shared_ptr<InstanceCore> instance,
                                                                   VkPhysicalDevice physical, VkDevice device,
                                                                   std::uint32_t queue_family,
                                                                   const DeviceRequest& request);

}  // namespace quorin::gpu::vk
