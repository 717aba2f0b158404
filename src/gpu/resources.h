#pragma once

// GPU objects a device makes, and the descriptions they are made from. Each
// object releases its GPU memory when dropped, once no submitted frame can
// still use it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gpu/types.h"

namespace quorin::gpu {

struct BufferDesc {
  std::string label;
  std::uint64_t size = 0;
  BufferUsage usage = BufferUsage::Vertex;
};

class Buffer {
 public:
  virtual ~Buffer() = default;
  virtual const std::string& label() const = 0;
  virtual std::uint64_t size() const = 0;
};

struct TextureDesc {
  std::string label;
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  TextureFormat format = TextureFormat::Rgba8Unorm;
  TextureUsage usage = TextureUsage::Sampled | TextureUsage::CopyDst;
};

// A 2-D texture with its default view; also what a surface hands out to draw
// into.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual const std::string& label() const = 0;
  virtual std::uint32_t width() const = 0;
  virtual std::uint32_t height() const = 0;
  virtual TextureFormat format() const = 0;
};

struct SamplerDesc {
  std::string label;
  FilterMode filter = FilterMode::Nearest;
};

class Sampler {
 public:
  virtual ~Sampler() = default;
};

// One entry of a bind group layout; the shaders see it at set = group
// index, binding = `binding`.
enum class BindingKind : std::uint8_t { UniformBuffer, SampledTexture, Sampler };
enum class ShaderStages : std::uint8_t { Vertex = 1, Fragment = 2, Both = 3 };

struct BindGroupLayoutEntry {
  std::uint32_t binding = 0;
  BindingKind kind = BindingKind::UniformBuffer;
  ShaderStages stages = ShaderStages::Vertex;
};

struct BindGroupLayoutDesc {
  std::string label;
  std::vector<BindGroupLayoutEntry> entries;
};

class BindGroupLayout {
 public:
  virtual ~BindGroupLayout() = default;
};

// What one binding of a bind group holds; exactly one pointer is set, of the
// kind its layout entry names. The bind group keeps the objects alive.
struct BindGroupEntry {
  std::uint32_t binding = 0;
  std::shared_ptr<Buffer> buffer;  // the whole buffer
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Sampler> sampler;
};

struct BindGroupDesc {
  std::string label;
  std::shared_ptr<BindGroupLayout> layout;
  std::vector<BindGroupEntry> entries;
};

class BindGroup {
 public:
  virtual ~BindGroup() = default;
  virtual const std::string& label() const = 0;
};

enum class VertexFormat : std::uint8_t { Float32x2, Float32x4 };

struct VertexAttribute {
  std::uint32_t location = 0;
  std::uint32_t offset = 0;
  VertexFormat format = VertexFormat::Float32x4;
};

enum class BlendMode : std::uint8_t {
  None,
  // colour = src × src.a + dst × (1 − src.a); alpha = src.a + dst.a × (1 − src.a)
  Alpha,
};

// A graphics pipeline drawing a triangle list from one vertex buffer stepped
// per instance, with no depth, into one colour target.
struct PipelineDesc {
  std::string label;
  std::span<const std::uint32_t> vertex_spirv;
  std::span<const std::uint32_t> fragment_spirv;
  std::string vertex_entry = "main";
  std::string fragment_entry = "main";
  std::vector<std::shared_ptr<BindGroupLayout>> bind_group_layouts;  // group 0, 1, …
  std::uint32_t instance_stride = 0;  // 0: no vertex buffer
  std::vector<VertexAttribute> attributes;
  TextureFormat color_format = TextureFormat::Bgra8Unorm;
  BlendMode blend = BlendMode::Alpha;
};

class Pipeline {
 public:
  virtual ~Pipeline() = default;
  virtual const std::string& label() const = 0;
};

}  // namespace quorin::gpu
