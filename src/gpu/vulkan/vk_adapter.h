/*
 * Declares an adapter that answers questions about its name, features and limits from values
 * stored at construction, and turns to the driver again for surface support and device creation.
 */
#pragma once

// One Vulkan physical device as an adapter.

#include <vulkan/vulkan.h>

#include <memory>

#include "gpu/adapter.h"
#include "gpu/vulkan/vk_instance.h"

namespace quorin::gpu::vk {

class VulkanAdapter final : public Adapter {
 public:
  VulkanAdapter(std::shared_ptr<InstanceCore> instance, VkPhysicalDevice physical);

  const AdapterInfo& info() const override { return info_; }
  Features features() const override { return features_; }
  Limits limits() const override { return limits_; }
  bool can_present(const Surface& surface) const override;
  std::expected<std::shared_ptr<Device>, Error> request_device(const DeviceRequest& request) override;

  VkPhysicalDevice physical() const { return physical_; }

 private:
  // Shared ownership keeps the instance core alive while this adapter exists; it is also passed on
  // to created devices.
  std::shared_ptr<InstanceCore> instance_;
  VkPhysicalDevice physical_;
  AdapterInfo info_;
  Features features_;
  Limits limits_;
  std::uint32_t api_version_ = 0;
  // Without this request_device refuses, whereas maintenance4_ is merely enabled when present.
  bool dynamic_rendering_ = false;
  bool maintenance4_ = false;
};

}  // namespace quorin::gpu::vk
