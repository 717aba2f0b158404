#pragma once

// Rasterising one glyph with FreeType: a grey coverage mask for outline
// fonts, a straight-alpha RGBA image for colour fonts (emoji).

#include <cstdint>
#include <optional>
#include <vector>

#include "text/face_table.h"

namespace quorin::gpu {

struct GlyphBitmap {
  bool color = false;  // RGBA, else one coverage byte per texel
  std::uint32_t width = 0, height = 0;
  std::int32_t left = 0, top = 0;  // from the origin to the top-left corner, top upwards
  std::vector<std::uint8_t> pixels;
};

// 0: no hinting; 1: the font's own hinting; 2: FreeType's auto-hinter.
std::uint8_t hinting_class(std::uint8_t font_hinting);

// The glyph at `pixel_size`, its origin shifted right by bin quarter
// pixels; none when FreeType cannot load or render it. A fixed-size colour
// font's strike is scaled to the size.
std::optional<GlyphBitmap> rasterize_glyph(const text::Face& face, std::uint32_t glyph_id, std::uint16_t pixel_size,
                                           std::uint8_t subpixel_bin, std::uint8_t hinting);

}  // namespace quorin::gpu
