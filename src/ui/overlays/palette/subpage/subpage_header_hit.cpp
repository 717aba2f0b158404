/*
 * Derives the header's bands and buttons from the panel's rectangle and a label width alone.
 * Nothing is stored, so a painter and a hit test that pass the same values get the same boxes.
 */
#include "ui/overlays/palette/subpage/subpage_header_hit.h"

#include "ui/overlays/palette/palette_geometry.h"

namespace quorin::ui {

namespace {
constexpr float kCloseZone = 44;
}  // namespace

bool in_subpage_header(const Rect& panel, float py) { return py >= panel.y && py <= panel.y + kPaletteHeaderHeight; }

bool in_subpage_close_zone(const Rect& panel, float px, float py) {
  // With a panel at x = 100 and 400 wide, the zone runs from 456 to 500.
  return in_subpage_header(panel, py) && px >= panel.x + panel.width - kCloseZone && px <= panel.x + panel.width;
}

Rect subpage_back_rect(const Rect& panel, float label_width) {
  return Rect{panel.x + 14, panel.y + 8, label_width + 28, 36};
}

Rect subpage_header_button(const Rect& panel, float label_width, float right) {
  const float w = label_width + 28;
  return Rect{right - w, panel.y + 8, w, 36};
}

}  // namespace quorin::ui
