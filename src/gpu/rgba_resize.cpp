/*
 * Scales an 8-bit RGBA picture to a new size. The source becomes floats with colour multiplied by
 * alpha, each target pixel is a weighted mix of those, and the mix is divided by its alpha again
 * when stored as bytes. Mixing premultiplied values keeps the colour of transparent pixels from
 * bleeding into visible edges.
 */
#include "gpu/rgba_resize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorin::gpu {

namespace {

using Premul = std::array<float, 4>;

std::vector<Premul> premultiplied(const platform::RgbaImage& image) {
  // Reads four bytes per pixel unchecked, so resize_rgba compares the byte count with the
  // dimensions first.
  std::vector<Premul> out(std::size_t{image.width} * image.height);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::uint8_t* p = &image.pixels[i * 4];
    const float a = p[3] / 255.0f;
    out[i] = {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
  }
  return out;
}

void store(const Premul& c, std::uint8_t* out) {
  const float a = std::clamp(c[3], 0.0f, 1.0f);
  for (int k = 0; k < 3; ++k) {
    // Zero alpha has no colour to recover and must not be divided by. Otherwise 0.25 at alpha 0.5
    // gives 0.5, stored as 128.
    const float straight = a > 0 ? c[k] / a : 0.0f;
    out[k] = static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255.0f));
  }
  out[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
}

// The weight of source cell [i, i + 1) inside [lo, hi).
float overlap(float lo, float hi, std::uint32_t i) {
  return std::max(0.0f, std::min(hi, i + 1.0f) - std::max(lo, static_cast<float>(i)));
}

}  // namespace

platform::RgbaImage resize_rgba(const platform::RgbaImage& image, std::uint32_t width, std::uint32_t height) {
  platform::RgbaImage out{std::vector<std::uint8_t>(std::size_t{width} * height * 4, 0), width, height};
  if (image.width == 0 || image.height == 0 ||
      image.pixels.size() < std::size_t{image.width} * image.height * 4 || width == 0 || height == 0) {
    return out;
  }
  if (image.width == width && image.height == height) {
    // A plain copy keeps the colour of fully transparent pixels, which resampling would turn to
    // zero; surplus source bytes are dropped.
    out.pixels.assign(image.pixels.begin(), image.pixels.begin() + out.pixels.size());
    return out;
  }
  const std::vector<Premul> src = premultiplied(image);
  const float sx = static_cast<float>(image.width) / width;
  const float sy = static_cast<float>(image.height) / height;
  const bool shrink = image.width >= width && image.height >= height;
  for (std::uint32_t j = 0; j < height; ++j) {
    for (std::uint32_t i = 0; i < width; ++i) {
      Premul sum{};
      if (shrink) {
        const float x0 = i * sx, x1 = (i + 1) * sx, y0 = j * sy, y1 = (j + 1) * sy;
        float total = 0;
        // Going from 3 to 2 columns, target 0 covers [0, 1.5): cell 0 weighs 1 and cell 1 weighs
        // 0.5. The min keeps a bound rounded upwards from reading past the image.
        for (auto y = static_cast<std::uint32_t>(y0); y < std::min<float>(std::ceil(y1), image.height); ++y) {
          const float wy = overlap(y0, y1, y);
          for (auto x = static_cast<std::uint32_t>(x0); x < std::min<float>(std::ceil(x1), image.width); ++x) {
            const float w = wy * overlap(x0, x1, x);
            const Premul& c = src[std::size_t{y} * image.width + x];
            for (int k = 0; k < 4; ++k) sum[k] += c[k] * w;
            total += w;
          }
        }
        if (total > 0) for (float& v : sum) v /= total;
      } else {
        // Maps pixel centre to pixel centre: from 2 to 4 columns, target 1 lands at 0.25, while
        // target 0 would land at -0.25 and is held at 0.
        const float fx = std::clamp((i + 0.5f) * sx - 0.5f, 0.0f, image.width - 1.0f);
        const float fy = std::clamp((j + 0.5f) * sy - 0.5f, 0.0f, image.height - 1.0f);
        const auto x0 = static_cast<std::uint32_t>(fx), y0 = static_cast<std::uint32_t>(fy);
        // At the last column or row the neighbour is the cell itself, so the read stays inside the
        // image.
        const std::uint32_t x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
        const float tx = fx - x0, ty = fy - y0;
        const auto at = [&](std::uint32_t x, std::uint32_t y) -> const Premul& { return src[std::size_t{y} * image.width + x]; };
        for (int k = 0; k < 4; ++k) {
          const float top = at(x0, y0)[k] + (at(x1, y0)[k] - at(x0, y0)[k]) * tx;
          const float bottom = at(x0, y1)[k] + (at(x1, y1)[k] - at(x0, y1)[k]) * tx;
          sum[k] = top + (bottom - top) * ty;
        }
      }
      store(sum, &out.pixels[(std::size_t{j} * width + i) * 4]);
    }
  }
  return out;
}

}  // namespace quorin::gpu
