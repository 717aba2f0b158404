/*
 * Draws an icon centred in a button's rectangle, choosing fill and colour from the enabled and
 * hovered flags and the caller's look.
 */
#include "ui/overlays/palette/paint/icon_button.h"

namespace quorin::ui {

void draw_icon_button(const PalettePainter& p, const Rect& rect, VectorIcon icon, bool enabled, bool hovered,
                      IconButtonLook look) {
  // The disabled colour is the starting point and stays when enabled is false, whatever hovered
  // says.
  gpu::Color colour = p.fade(p.colors.text_muted, look.disabled_alpha);
  if (enabled && hovered) {
    p.fill(rect, p.colors.selected_hover_fill, 6);
    colour = p.fade(p.colors.text);
  } else if (enabled) {
    colour = p.fade(look.muted_at_rest ? p.colors.text_muted : p.colors.control_text);
  }
  draw_vector_icon(p.list, static_cast<std::uint8_t>(icon), colour, rect.x + rect.width / 2, rect.y + rect.height / 2,
                   p.metrics.icon);
}

}  // namespace quorin::ui
