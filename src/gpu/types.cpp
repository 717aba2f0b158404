/*
 * Gives the device layer's plain values their text names, default limits, limit comparison and
 * texel sizes.
 */
#include "gpu/types.h"

namespace quorin::gpu {

std::string_view device_type_name(DeviceType type) {
  switch (type) {
    case DeviceType::IntegratedGpu: return "IntegratedGpu";
    case DeviceType::DiscreteGpu: return "DiscreteGpu";
    case DeviceType::VirtualGpu: return "VirtualGpu";
    case DeviceType::Cpu: return "Cpu";
    // Breaking out instead of returning lets this case share the final return with values outside
    // the enum.
    case DeviceType::Other: break;
  }
  return "Other";
}

Limits default_limits() {
  Limits l;
  l.max_texture_dimension_1d = 8192;
  l.max_texture_dimension_2d = 8192;
  l.max_texture_dimension_3d = 2048;
  l.max_bind_groups = 4;
  l.max_sampled_textures_per_shader_stage = 16;
  l.max_samplers_per_shader_stage = 16;
  l.max_uniform_buffer_binding_size = 65536;
  // 268435456 bytes is 256 MiB, or 2 to the 28th.
  l.max_buffer_size = 268435456;
  l.max_vertex_buffers = 8;
  l.max_vertex_attributes = 16;
  l.max_color_attachments = 8;
  return l;
}

bool limits_within(const Limits& w, const Limits& a) {
  // Equal limits pass, and one larger value is enough to fail. A field added to Limits has to be
  // added here too, or it goes unchecked.
  return w.max_texture_dimension_1d <= a.max_texture_dimension_1d &&
         w.max_texture_dimension_2d <= a.max_texture_dimension_2d &&
         w.max_texture_dimension_3d <= a.max_texture_dimension_3d && w.max_bind_groups <= a.max_bind_groups &&
         w.max_sampled_textures_per_shader_stage <= a.max_sampled_textures_per_shader_stage &&
         w.max_samplers_per_shader_stage <= a.max_samplers_per_shader_stage &&
         w.max_uniform_buffer_binding_size <= a.max_uniform_buffer_binding_size &&
         w.max_buffer_size <= a.max_buffer_size && w.max_vertex_buffers <= a.max_vertex_buffers &&
         w.max_vertex_attributes <= a.max_vertex_attributes && w.max_color_attachments <= a.max_color_attachments;
}

std::uint32_t bytes_per_texel(TextureFormat format) {
  switch (format) {
    case TextureFormat::R8Unorm: return 1;
    case TextureFormat::Rgba16Float: return 8;
    // The four 8-bit RGBA and BGRA formats take one byte per channel. Other also lands here and
    // yields 4.
    default: return 4;
  }
}

}  // namespace quorin::gpu
