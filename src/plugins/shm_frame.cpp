/*
 * Works out how large the shared area for a still frame must be, and later copies a finished frame
 * out of it. Both functions count the header plus 4 bytes per pixel, so an area sized for an edge
 * holds a frame whose sides stay within that edge.
 */
#include "plugins/shm_frame.h"

#include "plugins/bus_guard.h"

namespace quorin::plugins {

namespace {
__extension__ typedef unsigned __int128 u128;
}  // namespace

std::optional<std::uint64_t> frame_area_size(std::uint32_t max_px) {
  const std::uint64_t pixels = std::uint64_t(max_px) * max_px;
  if (pixels >= kPixelCountLimit) return std::nullopt;
  // An edge of 256 gives 64 + 65536 × 4 = 262208 bytes. The pixel limit keeps the sum at or below
  // 2^64 - 4.
  const u128 size = kFrameHeaderSize + (u128)pixels * 4;
  if (size > SIZE_MAX) return std::nullopt;
  return std::uint64_t(size);
}

std::optional<std::vector<std::uint8_t>> read_frame(const ShmObject& area, std::uint32_t width, std::uint32_t height,
                                                    std::uint32_t sequence) {
  const std::uint64_t pixels = std::uint64_t(width) * height;
  if (width == 0 || height == 0 || pixels >= kPixelCountLimit) return std::nullopt;
  const u128 needed = kFrameHeaderSize + (u128)pixels * 4;
  // The object can still shrink after intact() has answered, so both copies below report failure
  // too.
  if (!area.valid() || needed > area.size() || !area.intact()) return std::nullopt;
  std::uint8_t header[kFrameHeaderSize];
  if (!guarded_copy(header, area.data(), sizeof header)) return std::nullopt;
  if (load_u32(header) != kShmMagic || load_u32(header + 4) != 1 || load_u32(header + 8) != sequence ||
      load_u32(header + 12) != width || load_u32(header + 16) != height) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> out(std::size_t(pixels) * 4);
  if (!guarded_copy(out.data(), area.data() + kFrameHeaderSize, out.size())) return std::nullopt;
  return out;
}

}  // namespace quorin::plugins
