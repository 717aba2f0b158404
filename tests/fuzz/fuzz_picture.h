#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "preview/raster/decoded_image.h"

// The bytes a picture decoder is handed for these fuzz bytes.
inline std::span<const std::uint8_t> picture_bytes(std::string_view input) {
  return {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()};
}

// What any picture a decoder gives must be: both sides from 1 to the size
// asked for, and exactly four bytes a pixel.
inline bool fits_request(const std::optional<quorin::preview::DecodedImage>& image, std::uint32_t target) {
  if (!image) return true;
  return image->width >= 1 && image->height >= 1 && image->width <= target && image->height <= target &&
         image->pixels.size() == std::size_t{image->width} * image->height * 4;
}
