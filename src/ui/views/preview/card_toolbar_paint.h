#pragma once

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The button row at a card's bottom right (laid out by media_bar_layout):
// the toggle, and zoom out, zoom in, rotate left and rotate right sliding
// out of it as `reveal` runs from 0 to 1. Nothing on a card under 58 x 58.
void draw_card_toolbar(gpu::DrawList& list, const Rect& card, bool can_rotate, float zoom, float reveal);

// A round button's face: the ring (accent when active) and its fill.
void draw_button_face(gpu::DrawList& list, const Rect& rect, bool active, float alpha);
// A minus (or plus) centred in the rect, dimmed at its limit.
void draw_zoom_glyph(gpu::DrawList& list, const Rect& rect, bool plus, bool dimmed, float alpha);
// A dotted circular arrow around the centre, turning the given way.
void draw_rotate_glyph(gpu::DrawList& list, bool clockwise, gpu::Color colour, float centre_x, float centre_y);

}  // namespace quorin::ui
