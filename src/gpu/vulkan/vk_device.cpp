/*
 * Turns the portable descriptions into Vulkan objects and wraps them in shared objects that are
 * handed the DeviceCore. The shared core supplies memory, descriptor sets, staging space and two
 * kinds of command buffer. Writes copy the caller's bytes into staging space and record the
 * transfer in the upload commands, while command encoders and readback record into frame commands.
 * Textures are moved back to a rest layout after a write or a readback, which lets bind groups
 * name a fixed layout. Creation failures return an Error; staging failures in writes go to the
 * core's check.
 */
#include "gpu/vulkan/vk_device.h"

#include <cstring>

#include "gpu/vulkan/vk_encoder.h"
#include "gpu/vulkan/vk_pipeline.h"
#include "gpu/vulkan/vk_resources.h"
#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {

namespace {

// The bits add up, so a buffer for Vertex and CopyDst gets both the vertex and the transfer
// destination flag. A buffer filled through write_buffer needs CopyDst, since that write is a
// transfer.
VkBufferUsageFlags buffer_usage(BufferUsage u) {
  VkBufferUsageFlags flags = 0;
  if (has(u, BufferUsage::Vertex)) flags |= VK_BUFFER_USAGE_VERTEX_BUFFER_BIT;
  if (has(u, BufferUsage::Uniform)) flags |= VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT;
  if (has(u, BufferUsage::CopyDst)) flags |= VK_BUFFER_USAGE_TRANSFER_DST_BIT;
  if (has(u, BufferUsage::CopySrc)) flags |= VK_BUFFER_USAGE_TRANSFER_SRC_BIT;
  return flags;
}

VkImageUsageFlags image_usage(TextureUsage u) {
  VkImageUsageFlags flags = 0;
  if (has(u, TextureUsage::Sampled)) flags |= VK_IMAGE_USAGE_SAMPLED_BIT;
  if (has(u, TextureUsage::CopyDst)) flags |= VK_IMAGE_USAGE_TRANSFER_DST_BIT;
  if (has(u, TextureUsage::CopySrc)) flags |= VK_IMAGE_USAGE_TRANSFER_SRC_BIT;
  if (has(u, TextureUsage::RenderAttachment)) flags |= VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT;
  return flags;
}

// Sampled textures rest where shaders read them, render targets where they
// are drawn to.
VkImageLayout rest_layout(TextureUsage u) {
  // The order of the tests decides for mixed usages: a texture that is both Sampled and
  // RenderAttachment rests as shader-readable, so drawing into it needs a transition there and
  // back.
  if (has(u, TextureUsage::Sampled)) return VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL;
  if (has(u, TextureUsage::RenderAttachment)) return VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL;
  if (has(u, TextureUsage::CopySrc)) return VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL;
  return VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL;
}

VkDescriptorType descriptor_type(BindingKind kind) {
  switch (kind) {
    case BindingKind::SampledTexture: return VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE;
    case BindingKind::Sampler: return VK_DESCRIPTOR_TYPE_SAMPLER;
    // Leaves the switch for the common return below, which also gives the function a value on
    // every path.
    case BindingKind::UniformBuffer: break;
  }
  return VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
}

VkShaderStageFlags stage_flags(ShaderStages s) {
  VkShaderStageFlags flags = 0;
  // The stages are a bit mask, so a binding visible to both stages collects both flags.
  if (static_cast<unsigned>(s) & static_cast<unsigned>(ShaderStages::Vertex)) flags |= VK_SHADER_STAGE_VERTEX_BIT;
  if (static_cast<unsigned>(s) & static_cast<unsigned>(ShaderStages::Fragment)) {
    flags |= VK_SHADER_STAGE_FRAGMENT_BIT;
  }
  return flags;
}

}  // namespace

// Wraps an already created VkDevice. The core is initialised before a VulkanDevice exists, so
// callers never receive a device whose core failed to start.
std::expected<std::shared_ptr<Device>, Error> create_vulkan_device(std::shared_ptr<InstanceCore> instance,
                                                                   VkPhysicalDevice physical, VkDevice device,
                                                                   std::uint32_t queue_family,
                                                                   const DeviceRequest& request) {
  auto core = std::make_shared<DeviceCore>(std::move(instance), physical, device, queue_family);
  if (auto ready = core->init(); !ready) return std::unexpected(ready.error());
  return std::make_shared<VulkanDevice>(std::move(core), request.features, request.limits);
}

std::expected<std::shared_ptr<Buffer>, Error> VulkanDevice::create_buffer(const BufferDesc& desc) {
  auto info = vk_struct<VkBufferCreateInfo>(VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO);
  // Vulkan forbids buffers of size zero, so a request for 0 bytes makes one of 4, while 100 stays
  // 100. The wrapper still receives the description as it was given.
  info.size = std::max<std::uint64_t>(desc.size, 4);
  info.usage = buffer_usage(desc.usage);
  info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  VkBuffer buffer = VK_NULL_HANDLE;
  if (VkResult r = vkCreateBuffer(core_->device(), &info, nullptr, &buffer); r != VK_SUCCESS) {
    return std::unexpected(error("vkCreateBuffer", r));
  }
  VkMemoryRequirements needs;
  vkGetBufferMemoryRequirements(core_->device(), buffer, &needs);
  // The kind tells the allocator that this is a linear resource. Vulkan can require linear and
  // optimally tiled resources to keep a distance (bufferImageGranularity) when they share a memory
  // block.
  auto memory = core_->memory().allocate(needs, 0, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, ResourceKind::Linear);
  if (!memory) {
    // No wrapper owns the buffer yet, so it has to be destroyed by hand here.
    vkDestroyBuffer(core_->device(), buffer, nullptr);
    return std::unexpected(memory.error());
  }
  vkBindBufferMemory(core_->device(), buffer, memory->memory, memory->offset);
  core_->name(VK_OBJECT_TYPE_BUFFER, reinterpret_cast<std::uint64_t>(buffer), desc.label);
  return std::make_shared<VulkanBuffer>(core_, desc, buffer, *memory);
}

std::expected<std::shared_ptr<Texture>, Error> VulkanDevice::create_texture(const TextureDesc& desc) {
  const VkFormat format = to_vk(desc.format);
  if (format == VK_FORMAT_UNDEFINED) return std::unexpected(Error{"unsupported texture format"});
  auto info = vk_struct<VkImageCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO);
  info.imageType = VK_IMAGE_TYPE_2D;
  info.format = format;
  // Zero extents are not allowed either: a width of 0 and a height of 20 give an image of 1 by 20.
  info.extent = {std::max(desc.width, 1u), std::max(desc.height, 1u), 1};
  info.mipLevels = 1;
  info.arrayLayers = 1;
  info.samples = VK_SAMPLE_COUNT_1_BIT;
  info.tiling = VK_IMAGE_TILING_OPTIMAL;
  info.usage = image_usage(desc.usage);
  info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  VkImage image = VK_NULL_HANDLE;
  if (VkResult r = vkCreateImage(core_->device(), &info, nullptr, &image); r != VK_SUCCESS) {
    return std::unexpected(error("vkCreateImage", r));
  }
  VkMemoryRequirements needs;
  vkGetImageMemoryRequirements(core_->device(), image, &needs);
  auto memory = core_->memory().allocate(needs, 0, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, ResourceKind::Optimal);
  if (!memory) {
    vkDestroyImage(core_->device(), image, nullptr);
    return std::unexpected(memory.error());
  }
  vkBindImageMemory(core_->device(), image, memory->memory, memory->offset);
  auto view_info = vk_struct<VkImageViewCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO);
  view_info.image = image;
  view_info.viewType = VK_IMAGE_VIEW_TYPE_2D;
  view_info.format = format;
  view_info.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  VkImageView view = VK_NULL_HANDLE;
  // A texture only copied to and from is never viewed (nor may it be).
  const bool viewed = has(desc.usage, TextureUsage::Sampled) || has(desc.usage, TextureUsage::RenderAttachment);
  if (VkResult r = viewed ? vkCreateImageView(core_->device(), &view_info, nullptr, &view) : VK_SUCCESS;
      r != VK_SUCCESS) {
    // From here on both the image and its memory must be undone by hand, the image first because
    // it is bound to that memory. Once the VulkanTexture below exists, it holds the handles
    // instead.
    vkDestroyImage(core_->device(), image, nullptr);
    core_->memory().release(*memory);
    return std::unexpected(error("vkCreateImageView", r));
  }
  core_->name(VK_OBJECT_TYPE_IMAGE, reinterpret_cast<std::uint64_t>(image), desc.label);
  // Without Sampled usage nothing is recorded for the new texture here; its image is still in the
  // undefined layout and its first user has to transition it.
  auto texture = std::make_shared<VulkanTexture>(core_, desc, image, view, *memory, rest_layout(desc.usage));
  if (has(desc.usage, TextureUsage::Sampled)) {
    // A texture may be bound before anything was written into it.
    transition(core_->upload_commands(), image, VK_IMAGE_LAYOUT_UNDEFINED, texture->rest_layout());
    texture->mark_initialized();
  }
  return texture;
}

std::expected<std::shared_ptr<Sampler>, Error> VulkanDevice::create_sampler(const SamplerDesc& desc) {
  const VkFilter filter = desc.filter == FilterMode::Linear ? VK_FILTER_LINEAR : VK_FILTER_NEAREST;
  auto info = vk_struct<VkSamplerCreateInfo>(VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO);
  info.magFilter = filter;
  info.minFilter = filter;
  info.mipmapMode = VK_SAMPLER_MIPMAP_MODE_NEAREST;
  info.addressModeU = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  info.addressModeV = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  info.addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  // Textures are created with a single mip level, so there is no further level to select.
  info.maxLod = 0;
  VkSampler sampler = VK_NULL_HANDLE;
  if (VkResult r = vkCreateSampler(core_->device(), &info, nullptr, &sampler); r != VK_SUCCESS) {
    return std::unexpected(error("vkCreateSampler", r));
  }
  core_->name(VK_OBJECT_TYPE_SAMPLER, reinterpret_cast<std::uint64_t>(sampler), desc.label);
  return std::make_shared<VulkanSampler>(core_, sampler);
}

// Translates each entry into a binding with one descriptor. The entries are also kept with the
// layout object, because create_bind_group needs their kinds to choose the descriptor type and to
// check what it is given.
std::expected<std::shared_ptr<BindGroupLayout>, Error> VulkanDevice::create_bind_group_layout(
    const BindGroupLayoutDesc& desc) {
  std::vector<VkDescriptorSetLayoutBinding> bindings;
  for (const auto& e : desc.entries) {
    VkDescriptorSetLayoutBinding b{};
    b.binding = e.binding;
    b.descriptorType = descriptor_type(e.kind);
    b.descriptorCount = 1;
    b.stageFlags = stage_flags(e.stages);
    bindings.push_back(b);
  }
  auto info = vk_struct<VkDescriptorSetLayoutCreateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO);
  info.bindingCount = static_cast<std::uint32_t>(bindings.size());
  info.pBindings = bindings.data();
  VkDescriptorSetLayout layout = VK_NULL_HANDLE;
  if (VkResult r = vkCreateDescriptorSetLayout(core_->device(), &info, nullptr, &layout); r != VK_SUCCESS) {
    return std::unexpected(error("vkCreateDescriptorSetLayout", r));
  }
  return std::make_shared<VulkanBindGroupLayout>(core_, layout, desc.entries);
}

// Allocates a set, prepares one write for each entry and applies them all in one call at the end.
// The type comes from the layout, not from the entry, and a mismatch frees the set again before
// the error is returned. The description is passed on to the bind group together with the set and
// its pool.
std::expected<std::shared_ptr<BindGroup>, Error> VulkanDevice::create_bind_group(const BindGroupDesc& desc) {
  auto* layout = dynamic_cast<VulkanBindGroupLayout*>(desc.layout.get());
  if (!layout) return std::unexpected(Error{"bind group without a layout"});
  auto set = core_->allocate_set(layout->handle());
  if (!set) return std::unexpected(set.error());

  // Sized up front: the writes point into these.
  std::vector<VkDescriptorBufferInfo> buffers(desc.entries.size());
  std::vector<VkDescriptorImageInfo> images(desc.entries.size());
  std::vector<VkWriteDescriptorSet> writes;
  for (std::size_t i = 0; i < desc.entries.size(); ++i) {
    const BindGroupEntry& e = desc.entries[i];
    // Finds the layout entry by binding number, not by position, so the entries may come in
    // another order. With layout bindings 0 and 2, an entry for 2 is found and one for 1 yields
    // null, which is an error below.
    const auto* le = [&]() -> const BindGroupLayoutEntry* {
      for (const auto& l : layout->entries()) {
        if (l.binding == e.binding) return &l;
      }
      return nullptr;
    }();
    if (!le) {
      vkFreeDescriptorSets(core_->device(), set->second, 1, &set->first);
      return std::unexpected(Error{"bind group entry for a binding its layout lacks"});
    }
    auto w = vk_struct<VkWriteDescriptorSet>(VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET);
    w.dstSet = set->first;
    w.dstBinding = e.binding;
    w.descriptorCount = 1;
    w.descriptorType = descriptor_type(le->kind);
    bool ok = false;
    switch (le->kind) {
      case BindingKind::UniformBuffer:
        if (auto* b = dynamic_cast<VulkanBuffer*>(e.buffer.get())) {
          // Binds the buffer from offset 0 to its end, so the range follows the size it was
          // created with.
          buffers[i] = {b->handle(), 0, VK_WHOLE_SIZE};
          w.pBufferInfo = &buffers[i];
          ok = true;
        }
        break;
      case BindingKind::SampledTexture:
        if (auto* t = dynamic_cast<VulkanTexture*>(e.texture.get())) {
          // The layout named here must be the one the image is in when a shader reads it; it is
          // the rest layout of textures with Sampled usage.
          images[i] = {VK_NULL_HANDLE, t->view(), VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL};
          w.pImageInfo = &images[i];
          ok = true;
        }
        break;
      case BindingKind::Sampler:
        if (auto* s = dynamic_cast<VulkanSampler*>(e.sampler.get())) {
          images[i] = {s->handle(), VK_NULL_HANDLE, VK_IMAGE_LAYOUT_UNDEFINED};
          w.pImageInfo = &images[i];
          ok = true;
        }
        break;
    }
    // Reached with a null resource as well as with one of the wrong type, since dynamic_cast gives
    // null for both.
    if (!ok) {
      vkFreeDescriptorSets(core_->device(), set->second, 1, &set->first);
      return std::unexpected(Error{"bind group entry does not match its layout"});
    }
    writes.push_back(w);
  }
  vkUpdateDescriptorSets(core_->device(), static_cast<std::uint32_t>(writes.size()), writes.data(), 0, nullptr);
  return std::make_shared<VulkanBindGroup>(core_, desc, set->first, set->second);
}

std::expected<std::shared_ptr<Pipeline>, Error> VulkanDevice::create_pipeline(const PipelineDesc& desc) {
  return build_pipeline(core_, desc);
}

// The label is not used. The encoder records into a command buffer obtained here, and nothing runs
// until it is passed to submit.
std::unique_ptr<CommandEncoder> VulkanDevice::create_command_encoder(const std::string&) {
  return std::make_unique<VulkanCommandEncoder>(core_, core_->frame_commands());
}

// The bytes are copied into staging space before the call returns, so the caller may reuse its
// memory at once. The copy into the buffer itself is merely recorded in the upload commands. As
// there is no return value, a staging failure is reported to the core as out of device memory and
// the write is dropped.
void VulkanDevice::write_buffer(Buffer& buffer, std::uint64_t offset, std::span<const std::byte> bytes) {
  if (bytes.empty()) return;
  auto span = core_->stage(bytes.size());
  if (!span) {
    core_->check(VK_ERROR_OUT_OF_DEVICE_MEMORY, "staging for a buffer write");
    return;
  }
  std::memcpy(span->data, bytes.data(), bytes.size());
  const VkBufferCopy copy{span->offset, offset, bytes.size()};
  vkCmdCopyBuffer(core_->upload_commands(), span->buffer, static_cast<VulkanBuffer&>(buffer).handle(), 1, &copy);
}

// Repacks the source rows without their padding and records a copy into the region. For 3 by 2
// texels of 4 bytes with bytes_per_row 16, row is 12 and 24 bytes are staged; the second row is
// read at 16 and stored at 12.
void VulkanDevice::write_texture(Texture& texture, const PixelRect& region, std::span<const std::byte> bytes,
                                 std::uint32_t bytes_per_row) {
  auto& t = static_cast<VulkanTexture&>(texture);
  const std::uint32_t row = region.width * bytes_per_texel(t.format());
  if (row == 0 || region.height == 0) return;
  auto span = core_->stage(VkDeviceSize{row} * region.height);
  if (!span) {
    core_->check(VK_ERROR_OUT_OF_DEVICE_MEMORY, "staging for a texture write");
    return;
  }
  // Rows are packed tightly in the staging buffer.
  for (std::uint32_t y = 0; y < region.height; ++y) {
    const std::size_t from = std::size_t{y} * bytes_per_row;
    // Only the used part of a row has to be present, so the last one needs no padding: in the
    // example above 28 bytes are enough.
    if (from + row > bytes.size()) break;
    std::memcpy(span->data + std::size_t{y} * row, bytes.data() + from, row);
  }
  VkCommandBuffer commands = core_->upload_commands();
  // The image's present layout is given as the old one, because a transition from the undefined
  // layout lets the driver discard the texels outside the region.
  transition(commands, t.image(), t.current_layout(), VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL);
  VkBufferImageCopy copy{};
  copy.bufferOffset = span->offset;
  copy.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  copy.imageOffset = {static_cast<std::int32_t>(region.x), static_cast<std::int32_t>(region.y), 0};
  copy.imageExtent = {region.width, region.height, 1};
  vkCmdCopyBufferToImage(commands, span->buffer, t.image(), VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &copy);
  // Puts the image back into its rest layout, which later users and existing bind groups count on.
  transition(commands, t.image(), VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, t.rest_layout());
  t.mark_initialized();
}

// Takes over the encoder and destroys it on return; null or an encoder of another backend is
// ignored. The commands have to be finished before they are submitted, and the encoder is told
// last, once they have been handed to the core.
void VulkanDevice::submit(std::unique_ptr<CommandEncoder> encoder) {
  auto* e = dynamic_cast<VulkanCommandEncoder*>(encoder.get());
  if (!e) return;
  VkCommandBuffer commands = e->finish();
  core_->submit_frame(commands, e->sync());
  e->submitted();
}

// Copies the whole texture into a temporary buffer the CPU can read and returns its rows without
// padding. It blocks until the GPU is done, so it is unsuited to use in every frame. A texture of
// 10 by 4 texels of 4 bytes gives 160 bytes.
std::expected<std::vector<std::uint8_t>, Error> VulkanDevice::read_texture(Texture& texture) {
  auto& t = static_cast<VulkanTexture&>(texture);
  if (!has(t.usage(), TextureUsage::CopySrc)) return std::unexpected(Error{"texture cannot be copied from"});
  core_->flush_and_wait();

  const std::uint32_t row = t.width() * bytes_per_texel(t.format());
  const VkDeviceSize bytes = VkDeviceSize{row} * t.height();
  VkDevice device = core_->device();

  auto buffer_info = vk_struct<VkBufferCreateInfo>(VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO);
  buffer_info.size = bytes;
  buffer_info.usage = VK_BUFFER_USAGE_TRANSFER_DST_BIT;
  VkBuffer buffer = VK_NULL_HANDLE;
  if (VkResult r = vkCreateBuffer(device, &buffer_info, nullptr, &buffer); r != VK_SUCCESS) {
    return std::unexpected(error("vkCreateBuffer (readback)", r));
  }
  VkMemoryRequirements needs;
  vkGetBufferMemoryRequirements(device, buffer, &needs);
  // The memory must be visible to the host to be read below, and coherent so that no explicit
  // invalidation of the mapping is needed. Cached memory makes CPU reads faster.
  auto memory = core_->memory().allocate(needs, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT,
                                         VK_MEMORY_PROPERTY_HOST_CACHED_BIT, ResourceKind::Linear);
  if (!memory) {
    vkDestroyBuffer(device, buffer, nullptr);
    return std::unexpected(memory.error());
  }
  vkBindBufferMemory(device, buffer, memory->memory, memory->offset);

  VkCommandBuffer commands = core_->frame_commands();
  transition(commands, t.image(), t.current_layout(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL);
  // The row length and image height stay zero, which in Vulkan means tightly packed rows and
  // matches the size computed above.
  VkBufferImageCopy copy{};
  copy.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  copy.imageExtent = {t.width(), t.height(), 1};
  vkCmdCopyImageToBuffer(commands, t.image(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, buffer, 1, &copy);
  transition(commands, t.image(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, t.rest_layout());
  t.mark_initialized();
  core_->submit_frame(commands, {});
  // The mapped bytes hold the picture only after the copy has run, so this wait must come before
  // the memcpy. It also ends the GPU's use of the buffer, which is destroyed below.
  core_->flush_and_wait();

  std::vector<std::uint8_t> pixels(bytes);
  std::memcpy(pixels.data(), memory->mapped, bytes);
  vkDestroyBuffer(device, buffer, nullptr);
  core_->memory().release(*memory);
  return pixels;
}

}  // namespace quorin::gpu::vk
