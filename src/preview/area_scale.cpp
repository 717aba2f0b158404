/*
 * Shrinks four-channel images by averaging the source pixels under each output pixel. fit_decoded
 * checks the buffer, gets the new size from fit_within and calls area_reduce, which weighs columns
 * and rows separately with taps(). Because the average splits by axis, two short weight lists
 * replace one for the whole plane.
 */
#include "preview/area_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorin::preview {

namespace {

// One source pixel's share of an output pixel.
struct Tap {
  std::uint32_t source = 0;
  float weight = 0.0F;
};

// For each output index, the source indices it covers with their shares,
// normalised so the shares add up to 1.
std::vector<std::vector<Tap>> taps(std::uint32_t from, std::uint32_t to) {
  std::vector<std::vector<Tap>> out(to);
  // From 5 to 2 pixels the step is 2.5: output 0 covers sources 0 and 1 whole and half of 2, so
  // the weights are 0.4, 0.4 and 0.2.
  const double step = static_cast<double>(from) / to;
  for (std::uint32_t o = 0; o < to; ++o) {
    const double start = o * step;
    // The cap keeps a rounded-up end from reaching past the last source pixel.
    const double end = std::min<double>((o + 1) * step, from);
    double total = 0.0;
    for (auto s = static_cast<std::uint32_t>(start); s < from && s < end; ++s) {
      const double share = std::min<double>(s + 1, end) - std::max<double>(s, start);
      if (share <= 0.0) continue;
      out[o].push_back({s, static_cast<float>(share)});
      total += share;
    }
    for (Tap& t : out[o]) t.weight = static_cast<float>(t.weight / total);
  }
  return out;
}

}  // namespace

// Keeps the proportions and never enlarges: 4000×3000 with target 256 becomes 256×192. An image
// with an empty side comes back unchanged.
PixelSize fit_within(std::uint32_t width, std::uint32_t height, std::uint32_t target) {
  const std::uint32_t longest = std::max(width, height);
  if (width == 0 || height == 0 || target >= longest) return {width, height};
  const float t = static_cast<float>(target);
  const float m = static_cast<float>(longest);
  const auto side = [&](std::uint32_t v) {
    // A very thin side would round to 0, as 3 × 256 / 4000 does, so it is kept at 1.
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::round(static_cast<float>(v) * t / m)));
  };
  return {side(width), side(height)};
}

// Relies on `image.pixels` holding width × height × 4 bytes; fit_decoded checks that before
// calling.
DecodedImage area_reduce(const DecodedImage& image, PixelSize size) {
  if (size.width == image.width && size.height == image.height) return image;
  const auto columns = taps(image.width, size.width);
  const auto rows = taps(image.height, size.height);
  DecodedImage out{std::vector<std::uint8_t>(std::size_t{size.width} * size.height * 4), size.width, size.height};
  std::vector<float> line(std::size_t{size.width} * 4);  // one source row, reduced across
  std::vector<float> sum(std::size_t{size.width} * 4);
  for (std::uint32_t y = 0; y < size.height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0F);
    for (const Tap& row : rows[y]) {
      // A source row that straddles two output rows is reduced again for the second one, with its
      // other share as the weight.
      const std::uint8_t* src = image.pixels.data() + std::size_t{row.source} * image.width * 4;
      for (std::uint32_t x = 0; x < size.width; ++x) {
        float acc[4] = {0, 0, 0, 0};
        for (const Tap& col : columns[x]) {
          const std::uint8_t* p = src + std::size_t{col.source} * 4;
          for (int c = 0; c < 4; ++c) acc[c] += p[c] * col.weight;
        }
        for (int c = 0; c < 4; ++c) line[std::size_t{x} * 4 + c] = acc[c];
      }
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += line[i] * row.weight;
    }
    std::uint8_t* dst = out.pixels.data() + std::size_t{y} * size.width * 4;
    for (std::size_t i = 0; i < sum.size(); ++i) {
      // Rounding happens only here, after both passes. The clamp catches sums that float error
      // pushes just outside the byte range, which would otherwise wrap.
      dst[i] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[i]), 0L, 255L));
    }
  }
  return out;
}

std::optional<DecodedImage> fit_decoded(DecodedImage image, std::uint32_t target) {
  if (image.width == 0 || image.height == 0) return std::nullopt;
  if (image.pixels.size() != std::size_t{image.width} * image.height * 4) return std::nullopt;
  const PixelSize size = fit_within(image.width, image.height, target);
  // Returns the image by move, where area_reduce would copy it.
  if (size.width == image.width && size.height == image.height) return image;
  return area_reduce(image, size);
}

}  // namespace quorin::preview
