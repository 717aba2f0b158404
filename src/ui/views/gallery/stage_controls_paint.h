#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The four sides fanning out of a side chooser at `progress` (0 closed,
// 1 open): each slides from the button to its place, its bar on the side
// it stands for, the current side's bar in the accent. `hovered` is a side
// code or 255.
void draw_gallery_side_fan(gpu::DrawList& list, const Rect& button, std::uint8_t current, std::uint8_t hovered,
                           float progress);
// The chooser's button frame at full alpha.
void draw_gallery_side_button(gpu::DrawList& list, const Rect& button, bool active);

// The strip chooser's glyph: three thumbnail marks along the strip's side
// (further in, with a line along the edge, while the strip floats).
void draw_strip_side_glyph(gpu::DrawList& list, const Rect& button, std::uint8_t side, bool floating);
// Where a dragged side chooser's region would go: a wash of the accent at
// 60 % with a 1.5-px accent outline, radius 6.
void draw_side_drag_ghost(gpu::DrawList& list, const Rect& ghost);

// The details chooser's glyph: a framed block of three text lines, the
// lines left out while the details are hidden.
void draw_details_side_glyph(gpu::DrawList& list, const Rect& button, bool hidden);

}  // namespace quorin::ui
