#pragma once

#include <cstdint>
#include <optional>

namespace quorin::store {

// Frames per second of the frame cap, none when uncapped.
std::optional<std::uint32_t> frame_rate_limit();
// Bytes the preview may keep in GPU textures and in decoded text.
std::uint64_t gpu_texture_budget();
std::uint64_t text_cache_budget();

}  // namespace quorin::store
