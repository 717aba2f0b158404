#pragma once

// The icon pictures the program draws itself, and the resampling of system
// pictures to the atlas size.

#include <cstdint>

#include "platform/window/rgba_image.h"

namespace quorin::gpu {

using IconImage = platform::RgbaImage;

// A white folder silhouette (body and tab), S × S, for the painter to tint.
IconImage draw_flat_folder(std::uint32_t size);
// A white rounded tile with a dark arrow to the upper right, always 32 × 32.
IconImage draw_link_badge();
// A plain light page with a grey rim: the icon of a type with no picture.
IconImage draw_generic_file(std::uint32_t size);
// An S × S copy; one already S × S is taken as it is.
IconImage resize_icon(const IconImage& image, std::uint32_t size);

}  // namespace quorin::gpu
