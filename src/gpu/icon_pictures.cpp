/*
 * Draws the built-in icons by measuring, at each pixel centre, the distance to a shape's edge and
 * turning it into coverage. The two scalable icons are laid out on a 64-unit grid, with s as
 * pixels per unit; the badge works directly in its 32 pixels. Colour is not multiplied by alpha,
 * so edge pixels keep their full colour.
 */
#include "gpu/icon_pictures.h"

#include <algorithm>
#include <cmath>

#include "base/rounded_rect_distance.h"
#include "gpu/rgba_resize.h"

namespace quorin::gpu {

namespace {

struct Vec {
  float x, y;
};

// Projects p onto the line through a and b and clamps t, so a point past an end measures to that
// end. The ends must differ, or the division is by zero.
float segment_distance(Vec p, Vec a, Vec b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

void put(IconImage& image, std::uint32_t i, std::uint32_t j, std::uint8_t grey_r, std::uint8_t grey_g,
         std::uint8_t grey_b, std::uint8_t a) {
  std::uint8_t* o = &image.pixels[(std::size_t{j} * image.width + i) * 4];
  o[0] = grey_r, o[1] = grey_g, o[2] = grey_b, o[3] = a;
}

IconImage blank(std::uint32_t w, std::uint32_t h) {
  return IconImage{std::vector<std::uint8_t>(std::size_t{w} * h * 4, 0), w, h};
}

}  // namespace

IconImage draw_flat_folder(std::uint32_t size) {
  IconImage out = blank(size, size);
  const float s = size / 64.0f;
  for (std::uint32_t j = 0; j < size; ++j) {
    for (std::uint32_t i = 0; i < size; ++i) {
      const Vec p{(i + 0.5f) / s, (j + 0.5f) / s};
      // The smaller of the two distances joins body and tab into one shape.
      const float d = std::min(base::rounded_rect_distance(p.x, p.y, 6, 23, 58, 50, 6),
                               base::rounded_rect_distance(p.x, p.y, 6, 15, 33, 27, 5));
      // d is in grid units, so s * d is in pixels: coverage is 0.5 on the edge and reaches 0 or 1
      // half a pixel away.
      const float c = std::clamp(0.5f - s * d, 0.0f, 1.0f);
      put(out, i, j, 255, 255, 255, byte(255 * c));
    }
  }
  return out;
}

IconImage draw_link_badge() {
  IconImage out = blank(32, 32);
  for (std::uint32_t j = 0; j < 32; ++j) {
    for (std::uint32_t i = 0; i < 32; ++i) {
      const Vec p{i + 0.5f, j + 0.5f};
      const float shaft = segment_distance(p, {10.5f, 21.5f}, {18, 14}) - 2.2f;
      // The head is a triangle bounded by x = 22.5, y = 9.5 and x - y = 4; the factor 1/√2 turns
      // the diagonal's value into pixels.
      const float head = std::max({p.x - 22.5f, 9.5f - p.y, 0.70710677f * (4 - (p.x - p.y))});
      const float c = std::clamp(0.5f - std::min(shaft, head), 0.0f, 1.0f);
      const std::uint8_t grey = byte((1 - c) * 255 + c * 56);
      const float tile = std::clamp(0.5f - base::rounded_rect_distance(p.x, p.y, 1, 1, 31, 31, 7), 0.0f, 1.0f);
      put(out, i, j, grey, grey, grey, byte(tile * 255));
    }
  }
  return out;
}

IconImage draw_generic_file(std::uint32_t size) {
  IconImage out = blank(size, size);
  const float s = size / 64.0f;
  for (std::uint32_t j = 0; j < size; ++j) {
    for (std::uint32_t i = 0; i < size; ++i) {
      const Vec p{(i + 0.5f) / s, (j + 0.5f) / s};
      const float outer = std::clamp(0.5f - s * base::rounded_rect_distance(p.x, p.y, 13, 5, 51, 59, 4), 0.0f, 1.0f);
      const float inner = std::clamp(0.5f - s * base::rounded_rect_distance(p.x, p.y, 15, 7, 49, 57, 2.5f), 0.0f, 1.0f);
      // The inner box is 2 units smaller on each side, which leaves grey 150 as the rim around the
      // 248 page.
      const std::uint8_t v = byte(150 + (248 - 150) * inner);
      put(out, i, j, v, v, v, byte(255 * outer));
    }
  }
  return out;
}

IconImage resize_icon(const IconImage& image, std::uint32_t size) { return resize_rgba(image, size, size); }

}  // namespace quorin::gpu
