#pragma once

#include <cstdint>
#include <vector>

#include "text/face_id.h"
#include "text/itemize.h"

namespace quorin::text {

class FontContext;
struct TextLayout;

// A glyph as HarfBuzz placed it, before the line is broken into runs.
struct ShapedGlyph {
  FaceId face = 0;
  std::uint32_t glyph_id = 0;
  std::uint32_t start = 0;  // source bytes
  std::uint32_t end = 0;
  float advance = 0;
  float x_offset = 0;
  float y_offset = 0;  // down is positive
};

// One hard line shaped as a whole: its items with their glyphs (each item's
// glyphs in visual order) and the advance of every grapheme cluster, which
// line breaking measures with.
struct ShapedLine {
  ItemizedLine itemized;
  std::vector<std::uint32_t> item_glyphs;  // glyph range of item i: [item_glyphs[i], item_glyphs[i + 1])
  std::vector<ShapedGlyph> glyphs;
  std::vector<float> cluster_advance;  // per grapheme cluster
};

// Shapes the hard line [start, end) of a layout whose text, attributes and
// spans are set, at the layout's font size.
ShapedLine shape_line(FontContext& fonts, const TextLayout& layout, std::uint32_t start, std::uint32_t end);

}  // namespace quorin::text
