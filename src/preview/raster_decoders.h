#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "preview/decoded_image.h"
#include "preview/image_format.h"

namespace quorin::preview {

// Each decoder reads the image's size from its header first and refuses
// it beyond the caps before any pixel buffer is made. The JPEG decoder
// already reduces by whole factors towards `target`; the others return the
// stored size. Animated formats give their first frame; orientation tags
// are not applied.
std::optional<DecodedImage> decode_png(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> decode_jpeg(std::span<const std::uint8_t> bytes, std::uint32_t target);
std::optional<DecodedImage> decode_gif(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> decode_webp(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> decode_tiff(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> decode_bmp(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> decode_ico(std::span<const std::uint8_t> bytes);

std::optional<DecodedImage> decode_raster(ImageFormat format, std::span<const std::uint8_t> bytes,
                                          std::uint32_t target);

}  // namespace quorin::preview
