/*
 * Turns each source pixel into premultiplied doubles, computes every target pixel from those, then
 * divides the alpha out again when writing bytes. The choice between averaging and sampling is
 * made once per image, so all target pixels go the same way. The early returns settle the sizes
 * first, which the helpers rely on.
 */
#include "fs/listing/icon_resize.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorin::fs {

namespace {

using Pixel = std::array<double, 4>;  // premultiplied r, g, b and alpha 0-255

// Weighting colour by alpha keeps the hidden colour of transparent pixels out of the mix: red 200
// at alpha 51 becomes 200 * 0.2 = 40.
std::vector<Pixel> premultiplied(std::span<const std::uint8_t> rgba, std::size_t count) {
  std::vector<Pixel> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double a = rgba[i * 4 + 3] / 255.0;
    out[i] = {rgba[i * 4] * a, rgba[i * 4 + 1] * a, rgba[i * 4 + 2] * a, static_cast<double>(rgba[i * 4 + 3])};
  }
  return out;
}

// Weights each source pixel by the area the box covers of it. Going from 3 pixels to 2, the first
// box spans 0 to 1.5: pixel 0 weighs 1, pixel 1 weighs 0.5.
Pixel box_average(const std::vector<Pixel>& src, std::uint32_t w, double x0, double x1, double y0, double y1) {
  Pixel sum{};
  double total = 0;
  for (auto y = static_cast<std::uint32_t>(std::floor(y0)); static_cast<double>(y) < y1; ++y) {
    const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
    if (wy <= 0) continue;
    for (auto x = static_cast<std::uint32_t>(std::floor(x0)); static_cast<double>(x) < x1; ++x) {
      const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
      if (wx <= 0) continue;
      const double weight = wx * wy;
      const Pixel& p = src[static_cast<std::size_t>(y) * w + x];
      for (int c = 0; c < 4; ++c) sum[c] += p[c] * weight;
      total += weight;
    }
  }
  if (total > 0) {
    for (double& c : sum) c /= total;
  }
  return sum;
}

Pixel bilinear(const std::vector<Pixel>& src, std::uint32_t w, std::uint32_t h, double x, double y) {
  // Clamping repeats the edge pixels outwards. Width and height must not be 0 here, or the
  // unsigned w - 1 would wrap.
  x = std::clamp(x, 0.0, static_cast<double>(w - 1));
  y = std::clamp(y, 0.0, static_cast<double>(h - 1));
  const auto x0 = static_cast<std::uint32_t>(std::floor(x));
  const auto y0 = static_cast<std::uint32_t>(std::floor(y));
  const std::uint32_t x1 = std::min(x0 + 1, w - 1);
  const std::uint32_t y1 = std::min(y0 + 1, h - 1);
  const double fx = x - x0;
  const double fy = y - y0;
  Pixel out{};
  for (int c = 0; c < 4; ++c) {
    const double top = src[y0 * w + x0][c] * (1 - fx) + src[y0 * w + x1][c] * fx;
    const double bottom = src[y1 * w + x0][c] * (1 - fx) + src[y1 * w + x1][c] * fx;
    out[c] = top * (1 - fy) + bottom * fy;
  }
  return out;
}

// Adding a half makes the truncating cast round to nearest.
std::uint8_t to_byte(double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); }

}  // namespace

std::vector<std::uint8_t> resize_icon_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                           std::uint32_t height, std::uint32_t n) {
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (width == n && height == n && rgba.size() >= count * 4) return {rgba.begin(), rgba.begin() + count * 4};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(n) * n * 4, 0);
  if (width == 0 || height == 0 || rgba.size() < count * 4) return out;

  const std::vector<Pixel> src = premultiplied(rgba, count);
  const double sx = static_cast<double>(width) / n;
  const double sy = static_cast<double>(height) / n;
  // Both sides must shrink or stay: 64 x 16 to 32 x 32 is sampled.
  const bool shrinking = width >= n && height >= n;
  for (std::uint32_t t = 0; t < n; ++t) {
    for (std::uint32_t i = 0; i < n; ++i) {
      const Pixel p = shrinking ? box_average(src, width, i * sx, (i + 1) * sx, t * sy, (t + 1) * sy)
                                : bilinear(src, width, height, (i + 0.5) * sx - 0.5, (t + 0.5) * sy - 0.5);
      const double alpha = std::clamp(p[3], 0.0, 255.0);
      std::uint8_t* px = &out[(static_cast<std::size_t>(t) * n + i) * 4];
      // An alpha below 0.5 is written as 0, so the colour stays at the zeros `out` began with and
      // nothing is divided by a tiny alpha.
      if (alpha >= 0.5) {
        for (int c = 0; c < 3; ++c) px[c] = to_byte(std::clamp(p[c] * 255.0 / alpha, 0.0, 255.0));
      }
      px[3] = to_byte(alpha);
    }
  }
  return out;
}

}  // namespace quorin::fs
