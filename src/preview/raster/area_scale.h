#pragma once

#include <cstdint>
#include <optional>

#include "preview/raster/decoded_image.h"

namespace quorin::preview {

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The size an image of w × h is shown at for a longest side of `target`:
// unchanged when it already fits (never enlarged), else both sides scaled
// in single precision, rounded half away from zero, each at least 1.
PixelSize fit_within(std::uint32_t width, std::uint32_t height, std::uint32_t target);

// Reduces an image to `size` (no larger than it); every output pixel is the
// average of the source area it covers, partly covered pixels weighed by
// their share.
DecodedImage area_reduce(const DecodedImage& image, PixelSize size);

// The last steps every raster decode shares: a zero side fails, then the
// image is reduced to fit `target`.
std::optional<DecodedImage> fit_decoded(DecodedImage image, std::uint32_t target);

}  // namespace quorin::preview
