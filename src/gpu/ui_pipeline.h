#pragma once

// The scheme every UI pipeline shares: a 16-byte uniform block with the
// target size, one vertex buffer of 48-byte records stepped per instance,
// six vertices per instance, standard alpha blending unless a pipeline asks
// for none.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "gpu/command_encoder.h"
#include "gpu/device.h"
#include "gpu/draw_list.h"

namespace quorin::gpu {

inline constexpr std::uint64_t kInstanceStride = 48;

// The uniform block of every UI shader.
struct Uniforms {
  float screen_size[2] = {1, 1};
  float pad[2] = {0, 0};
};

struct UiPipelineDesc {
  std::string name;
  std::span<const std::uint32_t> vertex_spirv;
  std::span<const std::uint32_t> fragment_spirv;
  std::shared_ptr<BindGroupLayout> texture_layout;  // group 1, when the shader samples
  std::uint64_t stride = kInstanceStride;
  std::uint64_t initial_capacity = 0;
  TextureFormat color_format = TextureFormat::Bgra8Unorm;
  BlendMode blend = BlendMode::Alpha;
};

struct UiPipeline {
  std::shared_ptr<Pipeline> pipeline;
  std::shared_ptr<Buffer> uniform_buffer;
  std::shared_ptr<BindGroup> uniform_group;
  std::shared_ptr<Buffer> instance_buffer;
  std::string name;
  std::uint64_t capacity = 0;
  std::uint64_t stride = kInstanceStride;
};

// Makes the objects of one pipeline, each labelled with its name and a
// suffix ("rect-uniform", "rect-pipeline", "rect-instances"). The uniform
// buffer starts as (1, 1, 0, 0).
std::expected<UiPipeline, Error> create_ui_pipeline(Device& device, const UiPipelineDesc& desc);

// Uniforms = (width, height, 0, 0) at offset 0.
void write_uniforms(const UiPipeline& pipeline, Queue& queue, std::uint32_t width, std::uint32_t height);
// The records at offset 0 of the instance buffer; nothing when empty.
void write_instances(const UiPipeline& pipeline, Queue& queue, std::span<const std::byte> bytes);
// The capacity a buffer of `capacity` instances grows to for `needed`:
// at least twice the old one, and a power of two that holds them all.
std::uint64_t grown_capacity(std::uint64_t capacity, std::uint64_t needed);
// Replaces the instance buffer by a bigger empty one when `needed` exceeds
// the capacity.
std::expected<void, Error> grow_instance_buffer(UiPipeline& pipeline, Device& device, std::uint64_t needed);
// Sets the pipeline, its uniform group (0), the texture group (1) when
// given, and the instance buffer in slot 0.
void bind_pipeline(const UiPipeline& pipeline, RenderPass& pass, const BindGroup* texture_group);
// Draws instances [start, end) under the clip; nothing for an empty range
// or an empty clip.
void draw_range(RenderPass& pass, const ClipRect& clip, std::uint32_t start, std::uint32_t end);

// The bind group layout of a sampled texture: texture at binding 0, sampler
// at binding 1, both for the fragment stage.
std::expected<std::shared_ptr<BindGroupLayout>, Error> create_texture_layout(Device& device,
                                                                             const std::string& label);

}  // namespace quorin::gpu
