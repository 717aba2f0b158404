#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "fs/tabs/view_enums.h"
#include "gpu/instances.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The width of a line icon of `kind` drawn at `size` px; unknown kinds
// count as the widest.
float vector_icon_width(std::uint8_t kind, float size);

// Orders view modes for the label slide: gallery, columns, details, then
// the icons view by size class.
int view_mode_rank(fs::ViewMode mode, std::uint8_t size_class);

// The x of level `k` of `count` on a slider spanning [left, left + width].
float level_slider_x(std::size_t k, std::size_t count, float left, float width);

// Where the old and new labels of a button sit while its value changes:
// vertical shifts and alphas. Not `active` once the change is over.
struct LabelSlide {
  bool active = false;
  float old_dy = 0, old_alpha = 0;
  float new_dy = 0, new_alpha = 1;
};
// `distance` is how far a label travels, `direction` the sign of the change
// (0 counts as +1); `eased` fades by the smoothstep of the progress.
LabelSlide label_slide(float progress, float distance, std::int8_t direction, bool eased);

// A button's clip: its rect widened vertically to max(22, F + 8 x S) about
// its centre.
Rect centered_row(const Rect& button, float font_size, float spacing);

// A pop-over is drawn while open or still fading out.
bool popover_drawn(bool open, float reveal);

// Shrinks what a pop-over pushed towards its bottom-right corner by `scale`:
// positions, sizes and radii scale; glyph sizes round, at least 1.
void scale_popover_rects(std::span<gpu::RectInstance> rects, float right, float bottom, float scale);
void scale_popover_glyphs(std::span<gpu::GlyphInstance> glyphs, float right, float bottom, float scale);

}  // namespace quorin::ui
