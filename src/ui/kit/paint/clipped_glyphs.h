#pragma once

#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "text/text_layout.h"

namespace quorin::ui {

// Draws, of a single-line label at (x, baseline y), only the glyphs lying
// wholly between min_x and max_x: a text wider than its cell is cut glyph
// by glyph at the cell's edges, never through a glyph.
void draw_clipped_glyphs(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color colour,
                         std::uint16_t glyph_size, float x, float y, float min_x, float max_x);

}  // namespace quorin::ui
