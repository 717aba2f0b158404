/*
 * Works out the size a picture is shown at and shrinks it there by feeding its rows, top to
 * bottom, to a RowAreaReducer.
 */
#include "preview/raster/area_scale.h"

#include <algorithm>
#include <cmath>

#include "preview/raster/row_area_reducer.h"

namespace quorin::preview {

PixelSize fit_within(std::uint32_t width, std::uint32_t height, std::uint32_t target) {
  const std::uint32_t longest = std::max(width, height);
  // This also keeps a longest side of 0 away from the division below.
  if (width == 0 || height == 0 || target >= longest) return {width, height};
  const float t = static_cast<float>(target);
  const float m = static_cast<float>(longest);
  const auto side = [&](std::uint32_t v) {
    // 4000 × 3000 for 256 gives 256 × 192; 10000 × 10 gives 0.256 for the short side, which rounds
    // to 0 and is raised to 1.
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::round(static_cast<float>(v) * t / m)));
  };
  return {side(width), side(height)};
}

DecodedImage area_reduce(const DecodedImage& image, PixelSize size) {
  if (size.width == image.width && size.height == image.height) return image;
  RowAreaReducer reducer({image.width, image.height}, size);
  const std::size_t stride = std::size_t{image.width} * 4;
  for (std::uint32_t y = 0; y < image.height; ++y) reducer.push_row(std::span(image.pixels).subspan(y * stride, stride));
  return reducer.finish();
}

std::optional<DecodedImage> fit_decoded(DecodedImage image, std::uint32_t target) {
  if (image.width == 0 || image.height == 0) return std::nullopt;
  // area_reduce cuts rows out of the buffer by width and height, so a buffer of another length
  // must stop here.
  if (image.pixels.size() != std::size_t{image.width} * image.height * 4) return std::nullopt;
  const PixelSize size = fit_within(image.width, image.height, target);
  if (size.width == image.width && size.height == image.height) return image;
  return area_reduce(image, size);
}

}  // namespace quorin::preview
