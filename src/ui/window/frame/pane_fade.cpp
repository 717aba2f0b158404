/*
 * Paints the panes one by one and fades each one's output. The sizes of layer 0's lists are marked
 * before the painter runs, and entries added after the marks get their alpha scaled by the pane's
 * combined lift.
 */
#include "ui/window/frame/pane_fade.h"

#include <algorithm>

namespace quorin::ui {

namespace {

struct LayerMark {
  std::size_t rects, icons, glyphs, images;
};

LayerMark mark(const gpu::DrawList& l) { return {l.rects.size(), l.icons.size(), l.glyphs.size(), l.images.size()}; }

// Fades what a painter just added to a layer by multiplying its alpha.
void fade_since(gpu::DrawList& l, const LayerMark& m, float fade) {
  // The negated test also leaves the alphas alone when the fade is NaN.
  if (!(fade > 0)) return;
  const float k = std::clamp(1 - fade, 0.0f, 1.0f);
  for (std::size_t i = m.rects; i < l.rects.size(); ++i) l.rects[i].a *= k;
  for (std::size_t i = m.icons; i < l.icons.size(); ++i) l.icons[i].a *= k;
  for (std::size_t i = m.glyphs; i < l.glyphs.size(); ++i) l.glyphs[i].a *= k;
  for (std::size_t i = m.images; i < l.images.size(); ++i) l.images[i].a *= k;
}

}  // namespace

float pane_fade(std::span<const PaneLift> fades, std::uint32_t pane_id) {
  float keep = 1;
  bool any = false;
  for (const PaneLift& f : fades) {
    if (f.pane_id != pane_id) continue;
    // Several lifts multiply what remains: 0.5 and 0.5 keep 0.25, a fade of 0.75.
    keep *= 1 - f.lift;
    any = true;
  }
  return any ? 1 - keep : 0;
}

void paint_each_pane_faded(gpu::FrameLayers& frame, const PaneLayout& layout,
                           const std::function<void(const PaneRect&)>& paint) {
  for (const PaneRect& r : layout.rects) {
    // Counts stay valid when the lists reallocate, but the painter must only append to them. Other
    // layers are not faded.
    const LayerMark m = mark(frame.layers[0]);
    paint(r);
    fade_since(frame.layers[0], m, pane_fade(layout.lifts, r.pane_id));
  }
}

}  // namespace quorin::ui
