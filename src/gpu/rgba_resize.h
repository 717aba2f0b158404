#pragma once

#include <cstdint>

#include "platform/window/rgba_image.h"

namespace quorin::gpu {

// Resamples in premultiplied space: an area average when shrinking in both
// directions, else a bilinear sample at each target pixel's centre. A
// picture with a zero side or too few bytes becomes fully transparent.
platform::RgbaImage resize_rgba(const platform::RgbaImage& image, std::uint32_t width, std::uint32_t height);

}  // namespace quorin::gpu
