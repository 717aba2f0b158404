#pragma once

#include <cstdint>

namespace quorin::gpu {

// One instance of the rounded-rectangle pipeline. The first twelve floats
// are uploaded in this order; `snap` only tells the scaling pass whether a
// thin box may be rounded to whole pixels.
struct RectInstance {
  float x = 0, y = 0, width = 0, height = 0;
  float r = 0, g = 0, b = 0, a = 0;
  float radius = 0;     // corner radius; circle radius of an arc; half length of a segment
  float stroke = 0;     // inward band of a box (0 = filled); line width of an arc or segment
  float arc_dir = 0;    // middle direction of an arc; direction of a segment (radians)
  float arc_half = 0;   // > 0 arc half sweep, < 0 line segment, 0 rounded box
  std::uint8_t snap = 0;
};

// An icon from the icon atlas.
struct IconInstance {
  float r = 1, g = 1, b = 1, a = 1;
  std::uint32_t atlas_entry = 0;
  float x = 0, y = 0, width = 0, height = 0;
};

// A texture of the renderer's texture cache (thumbnails, previews).
struct ImageInstance {
  float r = 1, g = 1, b = 1, a = 1;
  std::uint64_t texture_key = 0;
  float x = 0, y = 0, width = 0, height = 0;
  float rotation = 0;  // radians
  float radius = 0;    // corner radius
};

// One glyph of a shaped text; the renderer rasterises and places it.
struct GlyphInstance {
  std::uint32_t face = 0;  // the face id in the font context that shaped it
  std::uint32_t glyph_id = 0;
  float x = 0;  // origin
  float y = 0;  // baseline
  float r = 0, g = 0, b = 0, a = 0;
  std::uint16_t pixel_size = 0;
  std::uint8_t subpixel_bin = 0;
};

}  // namespace quorin::gpu
