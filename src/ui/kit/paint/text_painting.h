#pragma once

#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// One laid-out glyph as an instance at an origin (x, baseline y).
gpu::GlyphInstance glyph_instance(const text::PlacedGlyph& glyph, gpu::Color color, std::uint16_t pixel_size,
                                  float origin_x, float origin_y);

// Every glyph of the layout at (x, baseline y). Callers pass the baseline of
// a single-line label; the runs' own line offsets are not added.
void draw_text_buffer(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color color, std::uint16_t pixel_size,
                      float x, float y);

// Every line of a shaped multi-line text from its left edge at x, the first
// line on `first_baseline` and each further one at its own offset below.
void draw_text_lines(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color color, std::uint16_t pixel_size,
                     float x, float first_baseline);

// Centred in [x, x + width]; a wider label overhangs both sides equally.
void draw_text_centered(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color color,
                        std::uint16_t pixel_size, float x, float width, float y);

// Cut to `max_width` with the pre-shaped ellipsis at the end, or in the
// middle while the middle-ellipsis setting is on, always between whole
// characters (a letter keeps its marks, a ligature stays whole); a
// truncated label under the pointer records its full text for the tooltip.
void draw_text_truncated(gpu::DrawList& list, const text::TextLayout& layout, const text::TextLayout& ellipsis,
                         gpu::Color color, std::uint16_t pixel_size, float x, float max_width, float y);

// A label drawn from `x` whose start runs out left of `left`: the
// characters that lie whole right of the pre-shaped ellipsis follow it,
// and the ellipsis stands just before them; nothing when none does. A label
// that starts at or right of `left` is drawn whole.
void draw_text_cut_left(gpu::DrawList& list, const text::TextLayout& layout, const text::TextLayout& ellipsis,
                        gpu::Color color, std::uint16_t pixel_size, float x, float left, float y);

void record_truncated_label_hover(const text::TextLayout& layout, float x, float baseline_y, float max_width);

// A label measured by its ink, so symbol-like texts centre optically: draw
// it at x = cx - ink_center_x, baseline cy + ink_center_height.
struct InkCenteredLabel {
  text::TextLayout layout;
  float ink_center_x = 0;
  float ink_center_height = 0;
  std::uint16_t font_size = 0;
};

InkCenteredLabel shape_ink_centered_label(text::FontContext& fonts, std::string_view text);

}  // namespace quorin::ui
