/*
 * Records render passes and texture copies into one Vulkan command buffer. Between operations a
 * texture sits in its rest layout; each pass or copy moves it to the layout it needs and back
 * again. The encoder keeps a plain pointer to the open pass, which the caller owns, and the pass
 * reports back through pass_ended(). Surface textures written to are collected along the way, so
 * that sync() can give their semaphores for the submit and submitted() can mark them afterwards.
 */
#include "gpu/vulkan/vk_encoder.h"

#include <algorithm>

#include "base/fatal.h"
#include "gpu/vulkan/vk_resources.h"
#include "gpu/vulkan/vk_surface.h"
#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {

VulkanCommandEncoder::~VulkanCommandEncoder() {
  // An encoder dropped without a submit still ends its command buffer, which
  // the frame's pool takes back when the slot comes round again.
  if (!finished_) {
    // Rendering has to end before the command buffer may. The pass then counts as ended, so its
    // own destructor won't reach back to an encoder that is gone.
    if (open_pass_) open_pass_->end();
    vkEndCommandBuffer(commands_);
  }
}

// Fatal when another pass is open, or when the target is null or not a Vulkan texture.
std::unique_ptr<RenderPass> VulkanCommandEncoder::begin_render_pass(const RenderPassDesc& desc) {
  if (pass_open_) base::fatal("render pass begun while another is open");
  auto* target = dynamic_cast<VulkanTexture*>(desc.target);
  if (!target) base::fatal("render pass without a target");

  // A clear throws the old pixels away, and UNDEFINED lets the driver skip preserving them. A load
  // needs them, so it must name the layout the image is really in.
  const VkImageLayout from = desc.load == LoadOp::Clear ? VK_IMAGE_LAYOUT_UNDEFINED : target->current_layout();
  transition(commands_, target->image(), from, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL);

  auto color = vk_struct<VkRenderingAttachmentInfo>(VK_STRUCTURE_TYPE_RENDERING_ATTACHMENT_INFO);
  color.imageView = target->view();
  color.imageLayout = VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL;
  color.loadOp = desc.load == LoadOp::Clear ? VK_ATTACHMENT_LOAD_OP_CLEAR : VK_ATTACHMENT_LOAD_OP_LOAD;
  color.storeOp = VK_ATTACHMENT_STORE_OP_STORE;
  color.clearValue.color = {{static_cast<float>(desc.clear.r), static_cast<float>(desc.clear.g),
                             static_cast<float>(desc.clear.b), static_cast<float>(desc.clear.a)}};
  const VkExtent2D extent{target->width(), target->height()};
  auto info = vk_struct<VkRenderingInfo>(VK_STRUCTURE_TYPE_RENDERING_INFO);
  info.renderArea = {{0, 0}, extent};
  info.layerCount = 1;
  info.colorAttachmentCount = 1;
  info.pColorAttachments = &color;
  vkCmdBeginRendering(commands_, &info);

  // Pipelines leave viewport and scissor dynamic, so both must be set before a draw. They start
  // out covering the whole target.
  const VkViewport viewport{0, 0, static_cast<float>(extent.width), static_cast<float>(extent.height), 0, 1};
  vkCmdSetViewport(commands_, 0, 1, &viewport);
  const VkRect2D whole{{0, 0}, extent};
  vkCmdSetScissor(commands_, 0, 1, &whole);

  note_target(*target);
  pass_open_ = true;
  auto pass = std::make_unique<VulkanRenderPass>(*this, commands_, *target);
  // Not an owner: pass_ended() clears this pointer when the pass ends, which its destructor also
  // brings about.
  open_pass_ = pass.get();
  return pass;
}

// Each surface texture is kept once however often it is written, since a second entry would put
// its semaphores into the submit twice. Other textures need no entry.
void VulkanCommandEncoder::note_target(VulkanTexture& target) {
  if (auto* surface_texture = dynamic_cast<VulkanSurfaceTexture*>(&target)) {
    if (std::ranges::find(surface_targets_, surface_texture) == surface_targets_.end()) {
      surface_targets_.push_back(surface_texture);
    }
  }
}

void VulkanCommandEncoder::copy_texture(Texture& from, Texture& to) {
  VkImageCopy region{};
  region.srcSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  region.dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  region.extent = {std::min(from.width(), to.width()), std::min(from.height(), to.height()), 1};
  // Every texel is written, so what the target held does not matter.
  copy_region(from, to, region, false);
}

void VulkanCommandEncoder::copy_area(Texture& from, const PixelRect& area, Texture& to, std::uint32_t x,
                                     std::uint32_t y) {
  // One image can't be in the transfer-source and transfer-destination layouts at the same time.
  if (&from == &to) base::fatal("texture area copied onto its own texture");
  // Cut to both textures, so no texel outside either is named.
  const std::uint32_t width = std::min({area.width, from.width() - std::min(area.x, from.width()),
                                        to.width() - std::min(x, to.width())});
  const std::uint32_t height = std::min({area.height, from.height() - std::min(area.y, from.height()),
                                         to.height() - std::min(y, to.height())});
  // Nothing overlaps, and Vulkan doesn't accept a copy with a zero extent.
  if (width == 0 || height == 0) return;
  VkImageCopy region{};
  region.srcSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  region.srcOffset = {static_cast<std::int32_t>(area.x), static_cast<std::int32_t>(area.y), 0};
  region.dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  region.dstOffset = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), 0};
  region.extent = {width, height, 1};
  copy_region(from, to, region, true);
}

void VulkanCommandEncoder::copy_region(Texture& from, Texture& to, const VkImageCopy& region, bool keep_target) {
  // Copy commands aren't allowed between the begin and end of dynamic rendering.
  if (pass_open_) base::fatal("texture copied while a pass is open");
  auto* src = dynamic_cast<VulkanTexture*>(&from);
  auto* dst = dynamic_cast<VulkanTexture*>(&to);
  if (!src || !dst) base::fatal("texture copy between foreign textures");
  transition(commands_, src->image(), src->current_layout(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL);
  // A partial copy has to name the real old layout, because UNDEFINED would allow the pixels
  // around the region to be lost.
  transition(commands_, dst->image(), keep_target ? dst->current_layout() : VK_IMAGE_LAYOUT_UNDEFINED,
             VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL);
  vkCmdCopyImage(commands_, src->image(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, dst->image(),
                 VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region);
  // A source that rests in the transfer-source layout is already where it belongs.
  if (src->rest_layout() != VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL) {
    transition(commands_, src->image(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, src->rest_layout());
  }
  transition(commands_, dst->image(), VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, dst->rest_layout());
  src->mark_initialized();
  dst->mark_initialized();
  note_target(*dst);
}

// Ends a pass the caller left open, then sets `finished_` so that the destructor leaves the
// command buffer to whoever took it.
VkCommandBuffer VulkanCommandEncoder::finish() {
  if (open_pass_) open_pass_->end();
  finished_ = true;
  return commands_;
}

// Gives one wait and one signal semaphore for each surface texture, in the order they were first
// written. Both lists stay empty for purely offscreen work. Call it after the last pass or copy is
// recorded, or later targets are missed.
DeviceCore::SubmitSync VulkanCommandEncoder::sync() const {
  DeviceCore::SubmitSync s;
  for (auto* t : surface_targets_) {
    s.wait.push_back(t->acquire_semaphore());
    s.signal.push_back(t->present_semaphore());
  }
  return s;
}

// Goes through the stored plain pointers, so the surface textures must still be alive here.
void VulkanCommandEncoder::submitted() {
  for (auto* t : surface_targets_) t->mark_submitted();
}

VulkanRenderPass::VulkanRenderPass(VulkanCommandEncoder& encoder, VkCommandBuffer commands, VulkanTexture& target)
    : encoder_(&encoder), commands_(commands), target_(target) {}

VulkanRenderPass::~VulkanRenderPass() { end(); }

// The cast is unchecked: the pipeline must come from this backend. Its layout is remembered
// because binding descriptor sets needs it.
void VulkanRenderPass::set_pipeline(const Pipeline& pipeline) {
  const auto& p = static_cast<const VulkanPipeline&>(pipeline);
  vkCmdBindPipeline(commands_, VK_PIPELINE_BIND_POINT_GRAPHICS, p.handle());
  layout_ = p.layout();
}

void VulkanRenderPass::set_bind_group(std::uint32_t index, const BindGroup& group) {
  if (layout_ == VK_NULL_HANDLE) base::fatal("bind group set before a pipeline");
  const VkDescriptorSet set = static_cast<const VulkanBindGroup&>(group).handle();
  vkCmdBindDescriptorSets(commands_, VK_PIPELINE_BIND_POINT_GRAPHICS, layout_, index, 1, &set, 0, nullptr);
}

void VulkanRenderPass::set_vertex_buffer(std::uint32_t slot, const Buffer& buffer) {
  const VkBuffer handle = static_cast<const VulkanBuffer&>(buffer).handle();
  const VkDeviceSize offset = 0;
  vkCmdBindVertexBuffers(commands_, slot, 1, &handle, &offset);
}

// Cuts the rectangle to the target. On a target 800 wide, x 700 with width 200 becomes width 100;
// x 900 becomes x 800 with width 0, which draws nothing.
void VulkanRenderPass::set_scissor(const PixelRect& rect) {
  const std::uint32_t w = target_.width();
  const std::uint32_t h = target_.height();
  const std::uint32_t x = std::min(rect.x, w);
  const std::uint32_t y = std::min(rect.y, h);
  const VkRect2D scissor{{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)},
                         {std::min(rect.width, w - x), std::min(rect.height, h - y)}};
  vkCmdSetScissor(commands_, 0, 1, &scissor);
}

void VulkanRenderPass::draw(std::uint32_t vertex_count, std::uint32_t instance_count, std::uint32_t first_vertex,
                            std::uint32_t first_instance) {
  vkCmdDraw(commands_, vertex_count, instance_count, first_vertex, first_instance);
}

// May be reached from the caller, the destructor or the encoder; `ended_` makes every call after
// the first do nothing. The layout change comes after vkCmdEndRendering because the attachment is
// in use until then. The target must live until this has run.
void VulkanRenderPass::end() {
  if (ended_) return;
  ended_ = true;
  vkCmdEndRendering(commands_);
  transition(commands_, target_.image(), VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL, target_.rest_layout());
  target_.mark_initialized();
  encoder_->pass_ended();
}

}  // namespace quorin::gpu::vk
