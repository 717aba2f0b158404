#pragma once

#include <cstdint>

#include "gpu/icon_pictures.h"

namespace quorin::gpu {

// The least alpha a pixel needs to count as part of an icon's picture.
inline constexpr std::uint8_t kIconCropAlpha = 24;

// An icon picture cut to the box of its pixels with alpha at least 24,
// edges included. The picture stays whole when no pixel reaches that, when
// the box is the whole picture, or when the box is narrower or lower than
// an eighth of it (a small glyph on a large canvas is drawn that way on
// purpose).
IconImage crop_icon_to_content(IconImage image);

}  // namespace quorin::gpu
