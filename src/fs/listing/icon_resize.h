#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorin::fs {

// Scales a straight-alpha RGBA image (rows top to bottom, no padding) to
// n x n: box averaging when shrinking both ways, else bilinear sampling,
// both on premultiplied colours. An empty or short image gives a fully
// transparent result; w = h = n returns the pixels unchanged.
std::vector<std::uint8_t> resize_icon_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                           std::uint32_t height, std::uint32_t n);

}  // namespace quorin::fs
