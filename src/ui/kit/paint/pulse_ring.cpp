/*
 * Draws one accent outline that closes in on the box and grows more opaque as progress rises.
 */
#include "ui/kit/paint/pulse_ring.h"

#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {

void draw_pulse_ring(gpu::DrawList& list, const Rect& box, float radius, float progress) {
  if (!(progress > 0.0F)) {
    return;
  }
  // At progress 0.25 the ring lies 6.75 px outside the box; the radius grows by the same amount,
  // so its corners stay concentric with the box's.
  const float e = (1.0F - progress) * 9.0F;
  const gpu::Color accent = store::theme_palette()[store::PaletteEntry::accent];
  const gpu::Color ring = accent.with_alpha(gpu::to_byte(static_cast<float>(accent.a()) * progress));
  gpu::RectInstance band =
      gpu::rect_instance(ring, box.x - e, box.y - e, box.width + 2 * e, box.height + 2 * e, radius + e);
  band.stroke = 2;
  list.rects.push_back(band);
}

}  // namespace quorin::ui
