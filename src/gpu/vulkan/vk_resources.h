#pragma once

// The Vulkan objects behind the device layer's resources. Each keeps the
// device core alive and hands its handles to the deletion queue when
// dropped, so a frame still on the GPU never loses what it uses.

#include <vulkan/vulkan.h>

#include <memory>
#include <string>
#include <vector>

#include "gpu/resources.h"
#include "gpu/vulkan/vk_device_core.h"
#include "gpu/vulkan/vk_memory.h"

namespace quorin::gpu::vk {

class VulkanBuffer final : public Buffer {
 public:
  VulkanBuffer(std::shared_ptr<DeviceCore> core, BufferDesc desc, VkBuffer buffer, Allocation allocation)
      : core_(std::move(core)), desc_(std::move(desc)), buffer_(buffer), allocation_(allocation) {}
  ~VulkanBuffer() override;
  const std::string& label() const override { return desc_.label; }
  std::uint64_t size() const override { return desc_.size; }
  VkBuffer handle() const { return buffer_; }

 private:
  std::shared_ptr<DeviceCore> core_;
  BufferDesc desc_;
  VkBuffer buffer_;
  Allocation allocation_;
};

// An image with its view. Between command buffers it rests in one layout
// (`rest`), so uploads and passes recorded in any order agree on it.
class VulkanTexture : public Texture {
 public:
  VulkanTexture(std::shared_ptr<DeviceCore> core, TextureDesc desc, VkImage image, VkImageView view,
                Allocation allocation, VkImageLayout rest);
  ~VulkanTexture() override;
  const std::string& label() const override { return desc_.label; }
  std::uint32_t width() const override { return desc_.width; }
  std::uint32_t height() const override { return desc_.height; }
  TextureFormat format() const override { return desc_.format; }
  TextureUsage usage() const { return desc_.usage; }

  VkImage image() const { return image_; }
  VkImageView view() const { return view_; }
  VkImageLayout rest_layout() const { return rest_; }
  // The layout the image is in between command buffers (undefined until it
  // first reached its rest layout).
  VkImageLayout current_layout() const { return initialized_ ? rest_ : VK_IMAGE_LAYOUT_UNDEFINED; }
  void mark_initialized() { initialized_ = true; }

 protected:
  std::shared_ptr<DeviceCore> core_;
  TextureDesc desc_;
  VkImage image_;
  VkImageView view_;
  Allocation allocation_;
  VkImageLayout rest_;
  bool initialized_ = false;
  bool owns_image_ = true;
  // Released at once by an owner that has waited for the GPU itself.
  bool release_now_ = false;
};

class VulkanSampler final : public Sampler {
 public:
  VulkanSampler(std::shared_ptr<DeviceCore> core, VkSampler sampler) : core_(std::move(core)), sampler_(sampler) {}
  ~VulkanSampler() override;
  VkSampler handle() const { return sampler_; }

 private:
  std::shared_ptr<DeviceCore> core_;
  VkSampler sampler_;
};

class VulkanBindGroupLayout final : public BindGroupLayout {
 public:
  VulkanBindGroupLayout(std::shared_ptr<DeviceCore> core, VkDescriptorSetLayout layout,
                        std::vector<BindGroupLayoutEntry> entries)
      : core_(std::move(core)), layout_(layout), entries_(std::move(entries)) {}
  ~VulkanBindGroupLayout() override;
  VkDescriptorSetLayout handle() const { return layout_; }
  const std::vector<BindGroupLayoutEntry>& entries() const { return entries_; }

 private:
  std::shared_ptr<DeviceCore> core_;
  VkDescriptorSetLayout layout_;
  std::vector<BindGroupLayoutEntry> entries_;
};

class VulkanBindGroup final : public BindGroup {
 public:
  VulkanBindGroup(std::shared_ptr<DeviceCore> core, BindGroupDesc desc, VkDescriptorSet set, VkDescriptorPool pool)
      : core_(std::move(core)), desc_(std::move(desc)), set_(set), pool_(pool) {}
  ~VulkanBindGroup() override;
  const std::string& label() const override { return desc_.label; }
  VkDescriptorSet handle() const { return set_; }

 private:
  std::shared_ptr<DeviceCore> core_;
  BindGroupDesc desc_;  // keeps the bound objects alive
  VkDescriptorSet set_;
  VkDescriptorPool pool_;
};

class VulkanPipeline final : public Pipeline {
 public:
  VulkanPipeline(std::shared_ptr<DeviceCore> core, std::string label, VkPipeline pipeline, VkPipelineLayout layout,
                 std::vector<std::shared_ptr<BindGroupLayout>> groups)
      : core_(std::move(core)), label_(std::move(label)), pipeline_(pipeline), layout_(layout),
        groups_(std::move(groups)) {}
  ~VulkanPipeline() override;
  const std::string& label() const override { return label_; }
  VkPipeline handle() const { return pipeline_; }
  VkPipelineLayout layout() const { return layout_; }

 private:
  std::shared_ptr<DeviceCore> core_;
  std::string label_;
  VkPipeline pipeline_;
  VkPipelineLayout layout_;
  std::vector<std::shared_ptr<BindGroupLayout>> groups_;
};

}  // namespace quorin::gpu::vk
