#pragma once

// Configuring a window's surface: the non-sRGB 8-bit format (the renderer
// blends in the values it writes) and a size the device can hold.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <utility>

#include "gpu/surface.h"
#include "gpu/types.h"

namespace quorin::gpu {

class Adapter;
class Device;

inline constexpr std::string_view kUnsupportedSurfaceFormat = "unsupported surface format";

// The first RGBA or BGRA 8-bit UNORM format of the list.
std::optional<TextureFormat> pick_surface_format(std::span<const TextureFormat> formats);

// Each side clamped to 1..max_side.
std::pair<std::uint32_t, std::uint32_t> clamp_surface_size(std::uint32_t width, std::uint32_t height,
                                                           std::uint32_t max_side);

// What a window keeps of its surface set-up.
struct SurfaceSetup {
  SurfaceConfiguration config;
  std::size_t adapter_index = 0;
  TextureFormat format = TextureFormat::Bgra8Unorm;
};

// Picks the format the surface offers on the adapter, clamps the size to the
// device's largest 2-D texture, configures the surface and returns the set-up.
// Fails with "unsupported surface format" (nothing configured) or with the
// surface's own error.
std::expected<SurfaceSetup, Error> choose_surface_format(Surface& surface, const Adapter& adapter,
                                                         std::size_t adapter_index, Device& device,
                                                         std::uint32_t width, std::uint32_t height,
                                                         PresentMode present_mode);

}  // namespace quorin::gpu
