#pragma once

// Plain values shared by every part of the GPU device layer: the words the
// renderer speaks (adapter kinds, formats, limits, statuses), independent of
// the graphics API underneath.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorin::gpu {

// A failure of the device layer, as text for logs and alerts.
struct Error {
  std::string message;
};

// What kind of processor an adapter is, as the system reports it.
enum class DeviceType : std::uint8_t { Other, IntegratedGpu, DiscreteGpu, VirtualGpu, Cpu };

// "Other", "IntegratedGpu", "DiscreteGpu", "VirtualGpu", "Cpu".
std::string_view device_type_name(DeviceType type);

// Who an adapter is: shown in the choice report and the settings page.
struct AdapterInfo {
  std::string name;
  DeviceType type = DeviceType::Other;
  std::string backend;      // the graphics API, "Vulkan"
  std::string driver;       // driver name, "llvmpipe"
  std::string driver_info;  // driver version text
};

// Device limits the renderer relies on. A device is asked for a set and
// refuses when the adapter cannot meet it.
struct Limits {
  std::uint32_t max_texture_dimension_1d = 0;
  std::uint32_t max_texture_dimension_2d = 0;
  std::uint32_t max_texture_dimension_3d = 0;
  std::uint32_t max_bind_groups = 0;
  std::uint32_t max_sampled_textures_per_shader_stage = 0;
  std::uint32_t max_samplers_per_shader_stage = 0;
  std::uint32_t max_uniform_buffer_binding_size = 0;
  std::uint64_t max_buffer_size = 0;
  std::uint32_t max_vertex_buffers = 0;
  std::uint32_t max_vertex_attributes = 0;
  std::uint32_t max_color_attachments = 0;

  bool operator==(const Limits&) const = default;
};

// The portable default limit set every desktop GPU meets.
Limits default_limits();

// True when every limit of `wanted` is within `available`.
bool limits_within(const Limits& wanted, const Limits& available);

// Optional device features the renderer can use.
struct Features {
  bool dual_source_blending = false;
  bool operator==(const Features&) const = default;
};

// What a device is asked to offer.
struct DeviceRequest {
  Features features;
  Limits limits;
};

enum class TextureFormat : std::uint8_t {
  R8Unorm,
  Rgba8Unorm,
  Rgba8UnormSrgb,
  Bgra8Unorm,
  Bgra8UnormSrgb,
  Rgba16Float,
  Other,  // a surface format the renderer never uses
};

std::uint32_t bytes_per_texel(TextureFormat format);

enum class PresentMode : std::uint8_t { Fifo, FifoRelaxed, Mailbox, Immediate };

// How asking a surface for its next texture (or presenting it) went.
enum class SurfaceStatus : std::uint8_t {
  Success,
  Suboptimal,  // usable, but the surface would like to be configured again
  Timeout,
  Outdated,    // the surface changed (resize): configure again
  Lost,        // the surface or device is gone: configure again
  Occluded,    // nothing to draw into (a minimised window)
  Other,
};

// Usage bits of buffers and textures.
enum class BufferUsage : std::uint32_t {
  Vertex = 1,
  Uniform = 2,
  CopyDst = 4,
  CopySrc = 8,
};
enum class TextureUsage : std::uint32_t {
  Sampled = 1,
  CopyDst = 2,
  CopySrc = 4,
  RenderAttachment = 8,
};

constexpr BufferUsage operator|(BufferUsage a, BufferUsage b) {
  return static_cast<BufferUsage>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool has(BufferUsage set, BufferUsage bit) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bit)) != 0;
}
constexpr TextureUsage operator|(TextureUsage a, TextureUsage b) {
  return static_cast<TextureUsage>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool has(TextureUsage set, TextureUsage bit) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bit)) != 0;
}

enum class FilterMode : std::uint8_t { Nearest, Linear };

// A rectangle in target pixels; used for scissors and texture regions.
struct PixelRect {
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct ClearColor {
  double r = 0, g = 0, b = 0, a = 1;
  bool operator==(const ClearColor&) const = default;
};

enum class LoadOp : std::uint8_t { Clear, Load };

}  // namespace quorin::gpu
