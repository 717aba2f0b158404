#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "preview/raster/decoded_image.h"
#include "preview/raster/image_format.h"

namespace quorin::preview {

// Raster bytes decoded as the given format and reduced to fit `target_px`
// (never enlarged); none when they are not a picture of that format.
std::optional<DecodedImage> decode_image_as(ImageFormat format, std::span<const std::uint8_t> bytes,
                                            std::uint32_t target_px);

// A raster image held in memory (archive members, cover pictures): its
// format from the content, its size within the caps, decoded and reduced
// to fit `target_px` (never enlarged).
std::optional<DecodedImage> decode_image_bytes(std::span<const std::uint8_t> bytes, std::uint32_t target_px);

// A raster image file: the format from the extension, or from the first
// bytes when they name one (the content wins); then as decode_image_bytes.
std::optional<DecodedImage> decode_image_file(const std::string& path, std::uint32_t target_px);

}  // namespace quorin::preview
