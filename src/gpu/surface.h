#pragma once

// A window's surface: the swap chain of textures the window shows.

#include <cstdint>
#include <expected>
#include <span>
#include <vector>

#include "gpu/resources.h"
#include "gpu/types.h"

namespace quorin::gpu {

class Adapter;
class Device;

// Always used as a render attachment, alpha chosen by the system, no extra
// view formats.
struct SurfaceConfiguration {
  TextureFormat format = TextureFormat::Bgra8Unorm;
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  PresentMode present_mode = PresentMode::Fifo;
  std::uint32_t max_frame_latency = 2;
  bool operator==(const SurfaceConfiguration&) const = default;
};

// The texture of the next frame; usable (Success or Suboptimal) only with a
// texture, which stays valid until `present`.
struct SurfaceFrame {
  SurfaceStatus status = SurfaceStatus::Other;
  Texture* texture = nullptr;
  bool takes_copies = false;  // the texture can be the target of a texture copy
};

class Surface {
 public:
  virtual ~Surface() = default;
  // The formats the surface offers on that adapter, in the system's order;
  // empty when the adapter cannot present to it.
  virtual std::vector<TextureFormat> formats(const Adapter& adapter) const = 0;
  virtual std::expected<void, Error> configure(Device& device, const SurfaceConfiguration& config) = 0;
  virtual SurfaceFrame acquire() = 0;
  // Shows the acquired texture; the frame's commands must have been
  // submitted. `changed` names the only pixels that differ from the texture
  // shown before, where the system can use that; empty means all of them.
  virtual SurfaceStatus present(std::span<const PixelRect> changed) = 0;
};

}  // namespace quorin::gpu
