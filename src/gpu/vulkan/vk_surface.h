#pragma once

// A Vulkan window surface and its swap chain.

#include <vulkan/vulkan.h>

#include <memory>
#include <vector>

#include "gpu/surface.h"
#include "gpu/vulkan/vk_device_core.h"
#include "gpu/vulkan/vk_instance.h"
#include "gpu/vulkan/vk_resources.h"

namespace quorin::gpu::vk {

// One swap-chain image as a texture to draw into; it rests in the present
// layout.
class VulkanSurfaceTexture final : public VulkanTexture {
 public:
  VulkanSurfaceTexture(std::shared_ptr<DeviceCore> core, TextureDesc desc, VkImage image, VkImageView view,
                       VkSemaphore present_semaphore);
  VkSemaphore acquire_semaphore() const { return acquire_; }
  VkSemaphore present_semaphore() const { return present_; }
  void set_acquire_semaphore(VkSemaphore s) {
    acquire_ = s;
    submitted_ = false;
  }
  void mark_submitted() { submitted_ = true; }
  bool submitted() const { return submitted_; }

 private:
  VkSemaphore acquire_ = VK_NULL_HANDLE;
  VkSemaphore present_;
  bool submitted_ = false;
};

class VulkanSurface final : public Surface {
 public:
  // Takes ownership of `surface`.
  VulkanSurface(std::shared_ptr<InstanceCore> instance, VkSurfaceKHR surface);
  ~VulkanSurface() override;

  std::vector<TextureFormat> formats(const Adapter& adapter) const override;
  std::expected<void, Error> configure(Device& device, const SurfaceConfiguration& config) override;
  SurfaceFrame acquire() override;
  SurfaceStatus present(std::span<const PixelRect> changed) override;

  VkSurfaceKHR handle() const { return surface_; }

 private:
  // Semaphores outlive the swap chain until the frames that wait on them are
  // done, so they live in a shared pool the deletion queue can return to.
  struct SemaphorePool {
    VkDevice device = VK_NULL_HANDLE;
    std::vector<VkSemaphore> free;
    ~SemaphorePool();
  };

  void release_swapchain();

  std::shared_ptr<InstanceCore> instance_;
  VkSurfaceKHR surface_;
  std::shared_ptr<DeviceCore> core_;
  VkSwapchainKHR swapchain_ = VK_NULL_HANDLE;
  std::vector<std::unique_ptr<VulkanSurfaceTexture>> textures_;
  std::vector<VkSemaphore> present_semaphores_;
  std::shared_ptr<SemaphorePool> acquire_pool_;
  SurfaceConfiguration config_;
  std::uint32_t acquired_ = UINT32_MAX;
  bool takes_copies_ = false;
  bool incremental_ = false;  // the device tells the system which pixels changed
  bool presented_since_configure_ = false;
};

}  // namespace quorin::gpu::vk
