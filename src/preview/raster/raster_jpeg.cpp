/*
 * Decodes JPEGs to RGBA with TurboJPEG, shrinking during decompression where it can. decode_jpeg
 * reads the header, checks the caps, and asks scale_for for a factor that sets both the buffer
 * size and the decoded size. jpeg_stored_size reads the header alone, with a handle of its own.
 */
#include <turbojpeg.h>

#include <algorithm>

#include "preview/raster/raster_decoders.h"

namespace quorin::preview {

namespace {

// The smallest whole-factor reduction that still leaves the longer side at
// least `target`; the area average takes it the rest of the way.
tjscalingfactor scale_for(int width, int height, std::uint32_t target) {
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  // Full size is the fallback when no factor fits, as when the image is already smaller than the
  // target.
  tjscalingfactor best{1, 1};
  int best_side = std::max(width, height);
  for (int i = 0; factors && i < count; ++i) {
    // With a longer side of 4000 and target 600, 1/8 gives 500 and is too small, so 1/4 with 1000
    // wins.
    const int side = TJSCALED(std::max(width, height), factors[i]);
    if (side >= static_cast<int>(target) && side < best_side && factors[i].num <= factors[i].denom) {
      best = factors[i];
      best_side = side;
    }
  }
  return best;
}

}  // namespace

std::optional<std::pair<std::uint32_t, std::uint32_t>> jpeg_stored_size(std::span<const std::uint8_t> bytes) {
  tjhandle handle = tjInitDecompress();
  if (!handle) return std::nullopt;
  int width = 0, height = 0, subsamp = 0, colorspace = 0;
  // The result is kept in a flag so that the handle is destroyed before any return.
  const bool read =
      tjDecompressHeader3(handle, bytes.data(), bytes.size(), &width, &height, &subsamp, &colorspace) == 0;
  tjDestroy(handle);
  if (!read || width <= 0 || height <= 0) return std::nullopt;
  return std::pair{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

std::optional<DecodedImage> decode_jpeg(std::span<const std::uint8_t> bytes, std::uint32_t target) {
  tjhandle handle = tjInitDecompress();
  if (!handle) return std::nullopt;
  std::optional<DecodedImage> out;
  int width = 0, height = 0, subsamp = 0, colorspace = 0;
  if (tjDecompressHeader3(handle, bytes.data(), bytes.size(), &width, &height, &subsamp, &colorspace) == 0 &&
      within_image_caps(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
    const tjscalingfactor factor = scale_for(width, height, target);
    const int w = TJSCALED(width, factor);
    const int h = TJSCALED(height, factor);
    DecodedImage image{std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4), static_cast<std::uint32_t>(w),
                       static_cast<std::uint32_t>(h)};
    // Pitch 0 means tightly packed rows of w × 4 bytes, matching the buffer. Any nonzero result
    // drops the image, and control still reaches tjDestroy.
    if (w > 0 && h > 0 &&
        tjDecompress2(handle, bytes.data(), bytes.size(), image.pixels.data(), w, 0, h, TJPF_RGBA, TJFLAG_ACCURATEDCT) ==
            0) {
      out = std::move(image);
    }
  }
  tjDestroy(handle);
  return out;
}

}  // namespace quorin::preview
