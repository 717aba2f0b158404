/*
 * Decodes a BMP held in memory to RGBA with stb_image, whose implementation is compiled here with
 * only its BMP reader. The macros must stand before the include to take effect.
 */
#include <cstring>

#include "preview/raster/raster_decoders.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// A second limit, inside the library: it refuses a side above 16777216 pixels.
#define STBI_MAX_DIMENSIONS (1 << 24)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace quorin::preview {

std::optional<DecodedImage> decode_bmp(std::span<const std::uint8_t> bytes) {
  // The library takes the length as an int, so longer input is refused before the cast.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) return std::nullopt;
  if (width <= 0 || height <= 0 || !within_image_caps(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
    return std::nullopt;
  }
  // The last argument forces four channels whatever the file stores; `channels` still reports the
  // stored count, so the buffer size uses 4.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
  if (!pixels) return std::nullopt;
  DecodedImage out{std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4),
                   static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
  std::memcpy(out.pixels.data(), pixels, out.pixels.size());
  // The library owns this buffer, so it is released here once copied.
  stbi_image_free(pixels);
  return out;
}

}  // namespace quorin::preview
