/*
 * Creates the GPU objects of one UI pipeline and offers the steps a frame takes with them. For
 * each frame the uniforms are written, the instance buffer is grown if needed and then filled, and
 * only then is the pipeline bound and drawn in ranges. Growing swaps the buffer object, so a
 * binding made earlier would still point at the old one. Failures come back as the device's error.
 */
#include "gpu/ui_pipeline.h"

#include <bit>

namespace quorin::gpu {

namespace {

std::expected<std::shared_ptr<Buffer>, Error> make_instance_buffer(Device& device, const std::string& name,
                                                                   std::uint64_t capacity, std::uint64_t stride) {
  // A zero-sized buffer is not a valid GPU object; an empty pipeline still
  // gets room for one record.
  const std::uint64_t size = capacity == 0 ? stride : capacity * stride;
  return device.create_buffer({name + "-instances", size, BufferUsage::Vertex | BufferUsage::CopyDst});
}

}  // namespace

std::expected<std::shared_ptr<BindGroupLayout>, Error> create_texture_layout(Device& device,
                                                                             const std::string& label) {
  return device.create_bind_group_layout(
      {label, {{0, BindingKind::SampledTexture, ShaderStages::Fragment}, {1, BindingKind::Sampler, ShaderStages::Fragment}}});
}

std::expected<UiPipeline, Error> create_ui_pipeline(Device& device, const UiPipelineDesc& desc) {
  UiPipeline out;
  out.name = desc.name;
  out.stride = desc.stride;
  out.capacity = desc.initial_capacity;

  auto uniform_layout =
      device.create_bind_group_layout({desc.name + "-uniform-bgl", {{0, BindingKind::UniformBuffer, ShaderStages::Vertex}}});
  if (!uniform_layout) return std::unexpected(uniform_layout.error());
  auto uniforms = device.create_buffer({desc.name + "-uniform", sizeof(Uniforms), BufferUsage::Uniform | BufferUsage::CopyDst});
  if (!uniforms) return std::unexpected(uniforms.error());
  out.uniform_buffer = *uniforms;
  const Uniforms initial;
  device.queue().write_buffer(*out.uniform_buffer, 0, std::as_bytes(std::span(&initial, 1)));
  // The group refers to the buffer, not to its contents, so write_uniforms can change the size
  // each frame without a new group.
  auto group = device.create_bind_group({desc.name + "-uniform-bg", *uniform_layout, {{0, out.uniform_buffer, {}, {}}}});
  if (!group) return std::unexpected(group.error());
  out.uniform_group = *group;

  PipelineDesc pd;
  pd.label = desc.name;
  pd.vertex_spirv = desc.vertex_spirv;
  pd.fragment_spirv = desc.fragment_spirv;
  pd.bind_group_layouts = {*uniform_layout};
  // Position in this list is the group index: uniforms are 0 and the texture is 1, matching
  // bind_pipeline.
  if (desc.texture_layout) pd.bind_group_layouts.push_back(desc.texture_layout);
  pd.instance_stride = static_cast<std::uint32_t>(desc.stride);
  // Three vectors of four floats at offsets 0, 16 and 32 fill the 48 bytes of the default stride.
  pd.attributes = {{0, 0, VertexFormat::Float32x4}, {1, 16, VertexFormat::Float32x4}, {2, 32, VertexFormat::Float32x4}};
  pd.color_format = desc.color_format;
  pd.blend = desc.blend;
  auto pipeline = device.create_pipeline(pd);
  if (!pipeline) return std::unexpected(pipeline.error());
  out.pipeline = *pipeline;

  auto instances = make_instance_buffer(device, desc.name, out.capacity, out.stride);
  if (!instances) return std::unexpected(instances.error());
  out.instance_buffer = *instances;
  return out;
}

void write_uniforms(const UiPipeline& pipeline, Queue& queue, std::uint32_t width, std::uint32_t height) {
  const Uniforms u{{static_cast<float>(width), static_cast<float>(height)}, {0, 0}};
  queue.write_buffer(*pipeline.uniform_buffer, 0, std::as_bytes(std::span(&u, 1)));
}

void write_instances(const UiPipeline& pipeline, Queue& queue, std::span<const std::byte> bytes) {
  if (bytes.empty()) return;
  queue.write_buffer(*pipeline.instance_buffer, 0, bytes);
}

std::uint64_t grown_capacity(std::uint64_t capacity, std::uint64_t needed) {
  if (needed <= capacity) return capacity;
  // From capacity 64, a need of 100 gives max(128, 128) = 128; from 1024, a need of 5000 gives
  // max(2048, 8192) = 8192. From 0, a need of 1 gives 1.
  const std::uint64_t at_least = needed < 2 ? 1 : std::bit_ceil(needed);
  return std::max(capacity * 2, at_least);
}

std::expected<void, Error> grow_instance_buffer(UiPipeline& pipeline, Device& device, std::uint64_t needed) {
  if (needed <= pipeline.capacity) return {};
  const std::uint64_t capacity = grown_capacity(pipeline.capacity, needed);
  auto buffer = make_instance_buffer(device, pipeline.name, capacity, pipeline.stride);
  // Buffer and capacity change only after this check, so a failure leaves the pipeline usable at
  // its old size. Old records are not carried over; the caller writes them again.
  if (!buffer) return std::unexpected(buffer.error());
  // The old buffer goes once no submitted frame still reads it.
  pipeline.instance_buffer = std::move(*buffer);
  pipeline.capacity = capacity;
  return {};
}

void bind_pipeline(const UiPipeline& pipeline, RenderPass& pass, const BindGroup* texture_group) {
  pass.set_pipeline(*pipeline.pipeline);
  pass.set_bind_group(0, *pipeline.uniform_group);
  if (texture_group) pass.set_bind_group(1, *texture_group);
  pass.set_vertex_buffer(0, *pipeline.instance_buffer);
}

void draw_range(RenderPass& pass, const ClipRect& clip, std::uint32_t start, std::uint32_t end) {
  if (start >= end || clip.width == 0 || clip.height == 0) return;
  pass.set_scissor({clip.x, clip.y, clip.width, clip.height});
  // Six vertices per instance, with the range given as count and first instance: [40, 43) draws 3
  // instances from 40.
  pass.draw(6, end - start, 0, start);
}

}  // namespace quorin::gpu
