#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "preview/raster/decoded_image.h"
#include "preview/raster/image_format.h"

namespace quorin::preview {

// Each decoder reads the image's size from its header first and refuses
// it beyond the caps before any pixel buffer is made. PNG and GIF decode at
// the size asked for: their rows are reduced to fit `target` as they are
// read, so the stored size is never held. The JPEG decoder reduces by whole
// factors towards `target`; the others return the stored size (WebP and
// TIFF within the budget of a picture held whole). Animated
// formats give their first frame; orientation tags are not applied.
std::optional<DecodedImage> decode_png(std::span<const std::uint8_t> bytes, std::uint32_t target);
std::optional<DecodedImage> decode_jpeg(std::span<const std::uint8_t> bytes, std::uint32_t target);
// The stored size from a JPEG header, so the shown size does not depend on
// the reduction the decoder chose.
std::optional<std::pair<std::uint32_t, std::uint32_t>> jpeg_stored_size(std::span<const std::uint8_t> bytes);
// A GIF's picture is the box its frames fill on the logical screen,
// whatever size the screen claims.
std::optional<DecodedImage> decode_gif(std::span<const std::uint8_t> bytes, std::uint32_t target);
std::optional<DecodedImage> decode_webp(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> decode_tiff(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> decode_bmp(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> decode_ico(std::span<const std::uint8_t> bytes, std::uint32_t target);


}  // namespace quorin::preview
