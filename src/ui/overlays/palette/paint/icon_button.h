#pragma once

#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

// A small square button of a settings page holding a vector icon at the
// icon size: under the pointer a fill and the icon in the text colour; at
// rest the icon in the control text colour; disabled, the icon faint and
// no fill.
// A page may draw its disabled icons fainter and its resting ones muted.
struct IconButtonLook {
  float disabled_alpha = 0.45F;
  bool muted_at_rest = false;
};
void draw_icon_button(const PalettePainter& painter, const Rect& rect, VectorIcon icon, bool enabled, bool hovered,
                      IconButtonLook look = {});

}  // namespace quorin::ui
