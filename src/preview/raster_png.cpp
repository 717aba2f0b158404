/*
 * Decodes a PNG to 8-bit RGBA with libpng's simplified interface. The header is read first and its
 * size held against the caps, then the pixels are read straight into the output.
 */
#include <png.h>

#include <cstring>

#include "preview/raster_decoders.h"

namespace quorin::preview {

std::optional<DecodedImage> decode_png(std::span<const std::uint8_t> bytes) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // 16-bit images are held at 8 bits a channel in the output only.
  const std::uint64_t per_pixel = (image.format & PNG_FORMAT_FLAG_LINEAR) ? 8 : 4;
  if (!within_image_caps(image.width, image.height, per_pixel)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Set before the buffer is made, because PNG_IMAGE_SIZE counts bytes from this format; libpng
  // converts to it while reading.
  image.format = PNG_FORMAT_RGBA;
  DecodedImage out{std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image)), image.width, image.height};
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

}  // namespace quorin::preview
