/*
 * Emits a label's glyphs one by one, leaving out those that cross a horizontal limit.
 */
#include "ui/kit/paint/clipped_glyphs.h"

#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

void draw_clipped_glyphs(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color colour,
                         std::uint16_t glyph_size, float x, float y, float min_x, float max_x) {
  for (const text::PlacedGlyph& g : layout.glyphs) {
    const float left = x + g.x;
    // A glyph that ends exactly at max_x is still drawn.
    if (left < min_x || left + g.advance > max_x) continue;
    list.glyphs.push_back(glyph_instance(g, colour, glyph_size, x, y));
  }
}

}  // namespace quorin::ui
