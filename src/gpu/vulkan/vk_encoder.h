#pragma once

// Recording into one command buffer of the current frame with dynamic
// rendering; one pass at a time.

#include <vulkan/vulkan.h>

#include <memory>
#include <vector>

#include "gpu/command_encoder.h"
#include "gpu/vulkan/vk_device_core.h"

namespace quorin::gpu::vk {

class VulkanTexture;
class VulkanSurfaceTexture;

class VulkanCommandEncoder final : public CommandEncoder {
 public:
  VulkanCommandEncoder(std::shared_ptr<DeviceCore> core, VkCommandBuffer commands)
      : core_(std::move(core)), commands_(commands) {}
  ~VulkanCommandEncoder() override;

  std::unique_ptr<RenderPass> begin_render_pass(const RenderPassDesc& desc) override;
  void copy_texture(Texture& from, Texture& to) override;
  void copy_area(Texture& from, const PixelRect& area, Texture& to, std::uint32_t x, std::uint32_t y) override;

  // For the submit: ends an open pass, then gives the command buffer and the
  // semaphores of the surface textures drawn into.
  VkCommandBuffer finish();
  DeviceCore::SubmitSync sync() const;
  void submitted();

  // Remembers a surface texture written to, for the frame's semaphores.
  void note_target(VulkanTexture& target);
  void pass_ended() {
    pass_open_ = false;
    open_pass_ = nullptr;
  }

 private:
  // `keep_target`: the target's pixels outside the region stay.
  void copy_region(Texture& from, Texture& to, const VkImageCopy& region, bool keep_target);

  std::shared_ptr<DeviceCore> core_;
  VkCommandBuffer commands_;
  bool pass_open_ = false;
  bool finished_ = false;
  std::vector<VulkanSurfaceTexture*> surface_targets_;
  RenderPass* open_pass_ = nullptr;
};

class VulkanRenderPass final : public RenderPass {
 public:
  VulkanRenderPass(VulkanCommandEncoder& encoder, VkCommandBuffer commands, VulkanTexture& target);
  ~VulkanRenderPass() override;

  void set_pipeline(const Pipeline& pipeline) override;
  void set_bind_group(std::uint32_t index, const BindGroup& group) override;
  void set_vertex_buffer(std::uint32_t slot, const Buffer& buffer) override;
  void set_scissor(const PixelRect& rect) override;
  void draw(std::uint32_t vertex_count, std::uint32_t instance_count, std::uint32_t first_vertex,
            std::uint32_t first_instance) override;
  void end() override;

 private:
  VulkanCommandEncoder* encoder_;
  VkCommandBuffer commands_;
  VulkanTexture& target_;
  VkPipelineLayout layout_ = VK_NULL_HANDLE;
  bool ended_ = false;
};

}  // namespace quorin::gpu::vk
