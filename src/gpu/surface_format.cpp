/*
 * Settles the format and size of a window's surface, then applies them. choose_surface_format
 * makes both choices before it calls configure, and hands out a SurfaceSetup only once that call
 * has succeeded.
 */
#include "gpu/surface_format.h"

#include <algorithm>

#include "gpu/adapter.h"
#include "gpu/device.h"

namespace quorin::gpu {

std::optional<TextureFormat> pick_surface_format(std::span<const TextureFormat> formats) {
  // The surface's own order decides between the two formats, since the first match wins.
  for (TextureFormat f : formats) {
    if (f == TextureFormat::Rgba8Unorm || f == TextureFormat::Bgra8Unorm) return f;
  }
  return std::nullopt;
}

std::pair<std::uint32_t, std::uint32_t> clamp_surface_size(std::uint32_t width, std::uint32_t height,
                                                           std::uint32_t max_side) {
  // std::clamp needs an upper bound no lower than 1, even for a max_side of 0. With 4096, a size
  // of 0 × 5000 becomes 1 × 4096.
  const std::uint32_t top = std::max<std::uint32_t>(max_side, 1);
  return {std::clamp<std::uint32_t>(width, 1, top), std::clamp<std::uint32_t>(height, 1, top)};
}

std::expected<SurfaceSetup, Error> choose_surface_format(Surface& surface, const Adapter& adapter,
                                                         std::size_t adapter_index, Device& device,
                                                         std::uint32_t width, std::uint32_t height,
                                                         PresentMode present_mode) {
  const auto formats = surface.formats(adapter);
  const auto format = pick_surface_format(formats);
  // An empty list, from an adapter that cannot present here, ends the same way.
  if (!format) return std::unexpected(Error{std::string(kUnsupportedSurfaceFormat)});
  const auto [w, h] = clamp_surface_size(width, height, device.limits().max_texture_dimension_2d);
  SurfaceSetup setup;
  setup.config = SurfaceConfiguration{*format, w, h, present_mode, 2};
  setup.adapter_index = adapter_index;
  setup.format = *format;
  if (auto done = surface.configure(device, setup.config); !done) return std::unexpected(done.error());
  return setup;
}

}  // namespace quorin::gpu
