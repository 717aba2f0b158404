#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "preview/raster/decoded_image.h"

namespace quorin::preview {

// Draws an SVG drawing (gzip-compressed data too) scaled to fit
// `target_px` on its longer side, up or down. Nothing outside the data is
// read: no base address is given, so references to other files and
// addresses resolve to nothing. Data over 32 MiB (inflated too), a parse
// error, a drawing past its budget (svg_budget.h) or one without a
// positive size gives none.
std::optional<DecodedImage> render_svg(std::span<const std::uint8_t> bytes, std::uint32_t target_px);

}  // namespace quorin::preview
