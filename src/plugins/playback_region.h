#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "plugins/shm_object.h"

namespace quorin::plugins {

// A playback region: a 256-byte header, slot_count video slots (a 32-byte
// slot header + slot_size bytes of RGBA each) and an audio ring of stereo
// float frames.
namespace region {
inline constexpr std::size_t kHeaderSize = 256;
inline constexpr std::size_t kSlotHeaderSize = 32;
inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::uint32_t kSlotCount = 3;
inline constexpr std::uint64_t kTailSize = 0xc0000;
inline constexpr std::size_t kVideoWritten = 64;
inline constexpr std::size_t kAudioWritten = 72;
inline constexpr std::size_t kVideoRead = 128;
inline constexpr std::size_t kAudioRead = 136;
inline constexpr std::size_t kSeekRequested = 192;
inline constexpr std::size_t kSeekData = 196;
// The largest picture edge a region may hold: the 2D texture size every
// device takes.
inline constexpr std::uint32_t kLargestPicture = 8192;
}  // namespace region

// The region's bytes for a picture of at most max_width × max_height; none
// when the sizes overflow.
struct RegionLayout {
  std::uint64_t slot_size = 0;
  std::uint64_t total = 0;
};
std::optional<RegionLayout> region_layout(std::uint32_t max_width, std::uint32_t max_height);

// Creates and initialises a region (magic, version 2, 3 slots, the tail).
std::expected<ShmObject, std::string> create_playback_region(std::uint32_t max_width, std::uint32_t max_height);

// The geometry of a region, read once from its header and checked against
// the mapping.
struct RegionView {
  std::uint32_t slot_count = 0;
  std::uint64_t slot_size = 0;
  std::uint64_t slot_stride = 0;
  std::uint64_t slots_end = 0;
  std::uint64_t tail_entries = 0;
};
std::optional<RegionView> region_view(const ShmObject& region);

// Header offset 136; 0 when the region is not valid.
std::uint64_t audio_read_index(const ShmObject& region);
// Nothing left to play (true when the region is not valid).
bool audio_drained(const ShmObject& region);
// Writes the requested seek generation (offset 192) when the region is valid.
void write_seek_generation(const ShmObject& region, std::uint32_t generation);

// The consumer side of the audio ring: up to count / 2 stereo frames into
// `out`; nothing while not playing or while the counters do not fit the
// ring; samples of an older seek generation are skipped at once. Never
// allocates.
std::size_t fill_audio(const ShmObject& region, bool playing, std::uint32_t seek_generation, float* out,
                       std::size_t count);

// How a plug-in broke its playback region.
enum class RegionFault : std::uint8_t {
  shrunk,        // the object no longer holds the mapping
  header,        // magic, version, slot count or sizes wrong, or past the mapping
  counters,      // a read index ahead of its written count, or more written than the ring holds
  slot_size,     // a picture larger than its slot
  picture_size,  // a picture edge above the largest texture
};

// The picture to show at `position_us`, taken from the video slots; the read
// index moves past it. The header, both rings' counters and the chosen
// slot are read once and checked: a broken region gives its fault, and
// nothing moves.
struct VideoPicture {
  std::vector<std::uint8_t> pixels{};
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint64_t pts_us = 0;
};
std::expected<std::optional<VideoPicture>, RegionFault> take_video_picture(const ShmObject& region,
                                                                          std::uint64_t position_us,
                                                                          std::uint32_t seek_generation);

}  // namespace quorin::plugins
