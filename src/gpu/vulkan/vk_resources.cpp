/*
 * Destroys the Vulkan handles behind the resource classes. Each destructor copies its handles into
 * a callback, since the object is gone when the callback runs, and gives it to the core's deletion
 * queue. Textures can instead release at once.
 */
#include "gpu/vulkan/vk_resources.h"

namespace quorin::gpu::vk {

VulkanBuffer::~VulkanBuffer() {
  core_->defer([core = core_.get(), buffer = buffer_, allocation = allocation_] {
    vkDestroyBuffer(core->device(), buffer, nullptr);
    core->memory().release(allocation);
  });
}

VulkanTexture::VulkanTexture(std::shared_ptr<DeviceCore> core, TextureDesc desc, VkImage image, VkImageView view,
                             Allocation allocation, VkImageLayout rest)
    : core_(std::move(core)), desc_(std::move(desc)), image_(image), view_(view), allocation_(allocation),
      rest_(rest) {}

// Only the view is destroyed when the image belongs to someone else, as with swap-chain images;
// the view goes before its image.
VulkanTexture::~VulkanTexture() {
  auto release = [core = core_.get(), image = image_, view = view_, allocation = allocation_, owns = owns_image_] {
    vkDestroyImageView(core->device(), view, nullptr);
    if (owns) {
      vkDestroyImage(core->device(), image, nullptr);
      core->memory().release(allocation);
    }
  };
  if (release_now_) {
    release();
  } else {
    core_->defer(release);
  }
}

VulkanSampler::~VulkanSampler() {
  core_->defer([core = core_.get(), sampler = sampler_] { vkDestroySampler(core->device(), sampler, nullptr); });
}

VulkanBindGroupLayout::~VulkanBindGroupLayout() {
  core_->defer([core = core_.get(), layout = layout_] {
    vkDestroyDescriptorSetLayout(core->device(), layout, nullptr);
  });
}

// This body runs before desc_ is destroyed, so freeing the set is queued ahead of releases that
// dropping the last references to bound objects may queue.
VulkanBindGroup::~VulkanBindGroup() {
  // The bound objects defer their own release as they go with this object.
  core_->defer([core = core_.get(), set = set_, pool = pool_] {
    vkFreeDescriptorSets(core->device(), pool, 1, &set);
  });
}

VulkanPipeline::~VulkanPipeline() {
  core_->defer([core = core_.get(), pipeline = pipeline_, layout = layout_] {
    vkDestroyPipeline(core->device(), pipeline, nullptr);
    vkDestroyPipelineLayout(core->device(), layout, nullptr);
  });
}

}  // namespace quorin::gpu::vk
