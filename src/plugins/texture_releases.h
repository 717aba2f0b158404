#pragma once

#include <cstdint>
#include <vector>

namespace quorin::plugins {

// The process-wide queue of preview textures to release: a playback that
// ends leaves its picture texture here, and the next frame of any window
// frees it. Safe from any thread.
void queue_texture_release(std::uint64_t key);
std::vector<std::uint64_t> take_texture_releases();

}  // namespace quorin::plugins
