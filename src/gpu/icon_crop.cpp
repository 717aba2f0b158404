/*
 * Finds the bounding box of the sufficiently opaque pixels in one scan, then copies that box row
 * by row into a new, tightly packed RGBA image.
 */
#include "gpu/icon_crop.h"

#include <algorithm>

namespace quorin::gpu {

IconImage crop_icon_to_content(IconImage image) {
  const std::uint32_t w = image.width;
  const std::uint32_t h = image.height;
  // The offsets below assume four bytes per pixel and no row padding, so an image whose buffer
  // size disagrees is returned unchanged.
  if (w == 0 || h == 0 || image.pixels.size() != std::size_t{w} * h * 4) return image;
  std::uint32_t left = w, top = h, right = 0, bottom = 0;
  bool any = false;
  for (std::uint32_t y = 0; y < h; ++y) {
    const std::uint8_t* row = image.pixels.data() + std::size_t{y} * w * 4;
    for (std::uint32_t x = 0; x < w; ++x) {
      if (row[std::size_t{x} * 4 + 3] < kIconCropAlpha) continue;
      any = true;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (!any) return image;
  const std::uint32_t box_w = right - left + 1;
  const std::uint32_t box_h = bottom - top + 1;
  if (box_w == w && box_h == h) return image;
  // Either side can veto the cut: on a 64-pixel canvas a box 7 wide gives 56 < 64 and is refused,
  // 8 passes.
  if (box_w * 8 < w || box_h * 8 < h) return image;
  IconImage out;
  out.width = box_w;
  out.height = box_h;
  out.pixels.resize(std::size_t{box_w} * box_h * 4);
  for (std::uint32_t y = 0; y < box_h; ++y) {
    const auto* from = image.pixels.data() + (std::size_t{top + y} * w + left) * 4;
    std::copy_n(from, std::size_t{box_w} * 4, out.pixels.data() + std::size_t{y} * box_w * 4);
  }
  return out;
}

}  // namespace quorin::gpu
