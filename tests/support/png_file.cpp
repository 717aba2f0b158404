/*
 * Writes the pixels through libpng's simplified API, which wants a zeroed image with its version
 * set.
 */
#include "support/png_file.h"

#include <png.h>

namespace quorin::testing {

bool write_rgba_png(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, std::uint32_t width,
                    std::uint32_t height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  // A row stride of 0 means no padding, so 2 by 3 pixels need 24 bytes in rgba.
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace quorin::testing
