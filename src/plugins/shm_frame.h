#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "plugins/shm_object.h"

namespace quorin::plugins {

// A still frame: a 64-byte header ("QRPV", version 1, sequence, width,
// height) followed by RGBA rows without padding.
inline constexpr std::uint32_t kShmMagic = 0x56505251;  // "QRPV" read as a little-endian u32
inline constexpr std::size_t kFrameHeaderSize = 64;
inline constexpr std::uint64_t kPixelCountLimit = (std::uint64_t{1} << 62) - 16;

// 64 + 4 × edge × edge; none when the edge is refused.
std::optional<std::uint64_t> frame_area_size(std::uint32_t max_px);

// The pixels the plug-in announced, copied out; none unless the header
// matches the announced sequence and size and they fit the mapping, or
// when the object was shrunk.
std::optional<std::vector<std::uint8_t>> read_frame(const ShmObject& area, std::uint32_t width, std::uint32_t height,
                                                    std::uint32_t sequence);

}  // namespace quorin::plugins
