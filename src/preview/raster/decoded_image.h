#pragma once

#include <cstdint>
#include <vector>

namespace quorin::preview {

// RGBA, 8 bits a channel, straight alpha, rows top to bottom without
// padding; both sides at least 1.
struct DecodedImage {
  std::vector<std::uint8_t> pixels;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Raster images larger than this many pixels are refused from their header.
inline constexpr std::uint64_t kMaxImagePixels = 0x8000000;
// The most a decoder may need for its buffers.
inline constexpr std::uint64_t kDecoderMemoryLimit = 0x20000000;

// A decoder that must hold a whole picture at its stored size before
// reducing it (interlaced rows arrive out of order; the WebP and TIFF
// libraries fill a whole canvas) holds at most this many pixels: a few
// bytes of such a file can otherwise claim, and fill, gigabytes. The others
// reduce row by row as they read.
inline constexpr std::uint64_t kHeldImagePixels = 0x2000000;

// Whether a picture of this size may be held whole.
constexpr bool within_held_budget(std::uint64_t width, std::uint64_t height) {
  return width * height <= kHeldImagePixels;
}

// Whether a decoder may go on with an image of this size and this many
// bytes a pixel in its own buffers.
constexpr bool within_image_caps(std::uint64_t width, std::uint64_t height, std::uint64_t bytes_per_pixel = 4) {
  return width > 0 && height > 0 && width * height <= kMaxImagePixels &&
         width * height * bytes_per_pixel <= kDecoderMemoryLimit;
}

}  // namespace quorin::preview
