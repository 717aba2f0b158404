/*
 * Builds one frame's draw data from a window's state by running the painters that are set, in a
 * fixed order, over a shared set of layers. Pane painters run once per pane rect, and what each
 * adds to the base layer fades with its pane; ghosts, dividers, bars and overlays follow without
 * that fade. The shared hover state is reset before any painter runs, because painting labels
 * fills it. Merging takes the layers over, so it has to come last.
 */
#include "ui/window/frame/collect_frame.h"

#include <algorithm>
#include <cmath>

#include "base/fatal.h"
#include "gpu/shapes.h"
#include "text/shape_text.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/chrome/tabs/tab_strip_layout.h"

namespace quorin::ui {

namespace {

// The lengths of a layer's four lists at one moment. While painters only append, everything from
// these indices on was added later.
struct LayerMark {
  std::size_t rects, icons, glyphs, images;
};

LayerMark mark(const gpu::DrawList& l) { return {l.rects.size(), l.icons.size(), l.glyphs.size(), l.images.size()}; }

// Fades what a painter just added to a layer by multiplying its alpha.
void fade_since(gpu::DrawList& l, const LayerMark& m, float fade) {
  // Written as a negation so that a NaN fade also returns here and leaves the alpha values alone.
  if (!(fade > 0)) return;
  // A fade of 0.25 multiplies alpha by 0.75; a fade above 1 gives a factor of 0, not a negative
  // one.
  const float k = std::clamp(1 - fade, 0.0f, 1.0f);
  for (std::size_t i = m.rects; i < l.rects.size(); ++i) l.rects[i].a *= k;
  for (std::size_t i = m.icons; i < l.icons.size(); ++i) l.icons[i].a *= k;
  for (std::size_t i = m.glyphs; i < l.glyphs.size(); ++i) l.glyphs[i].a *= k;
  for (std::size_t i = m.images; i < l.images.size(); ++i) l.images[i].a *= k;
}

// Edges less than half a unit apart count as touching: 100.4 meets 100, while 100.5 does not.
bool near(float a, float b) { return std::abs(a - b) < 0.5f; }

template <typename Paint>
void per_pane(gpu::FrameLayers& frame, const PaneLayout& layout, Paint&& paint) {
  for (const PaneRect& r : layout.rects) {
    // Only layer 0 is marked and faded, so what a painter puts into a higher layer keeps its full
    // alpha.
    const LayerMark m = mark(frame.layers[0]);
    paint(r);
    fade_since(frame.layers[0], m, pane_fade(layout.lifts, r.pane_id));
  }
}

}  // namespace

float pane_fade(std::span<const PaneLift> fades, std::uint32_t pane_id) {
  float keep = 1;
  bool any = false;
  for (const PaneLift& f : fades) {
    if (f.pane_id != pane_id) continue;
    // Lifts of 0.5 and 0.2 keep 0.5 * 0.8 = 0.4, which makes the fade 0.6.
    keep *= 1 - f.lift;
    any = true;
  }
  return any ? 1 - keep : 0;
}

gpu::FrameDrawData collect_frame(const UiState& ui, const PaneLayout& layout, std::uint32_t surface_width,
                                 std::uint32_t surface_height, const FrameTheme& theme, const FramePainters& painters) {
  // The tooltip candidate of this frame starts empty; truncated labels
  // under the pointer fill it while they are painted.
  LabelHoverState& hover = label_hover_state();
  hover.pointer_x = static_cast<float>(ui.pointer_x);
  hover.pointer_y = static_cast<float>(ui.pointer_y);
  // The right and bottom bounds are exclusive: in a surface 800 wide, x = 799 is inside and 800 is
  // not.
  hover.pointer_inside = ui.pointer_x >= 0 && ui.pointer_y >= 0 && ui.pointer_x < surface_width &&
                         ui.pointer_y < surface_height;
  hover.tracking = true;
  hover.record.reset();

  gpu::FrameLayers frame(surface_width, surface_height);
  const std::uint16_t glyph_size = frame_glyph_size(text::ui_font_size());
  const std::vector<std::uint32_t> badges;  // panes followed from other windows: none yet

  if (painters.pane_chrome) {
    per_pane(frame, layout, [&](const PaneRect& r) {
      const Pane* pane = find_pane_cached(ui, r.pane_id);
      // The layout must come from this same ui: a rect whose pane is not found is treated as
      // fatal.
      if (pane == nullptr) base::fatal("id from layout");
      bool left_joint = false, right_joint = false;
      for (const TabStripSeam& s : layout.seams) {
        // The seam's right end has to meet the pane's left edge at the same top: a seam at x 396,
        // 4 wide, joins a pane at x 400.
        left_joint |= near(s.rect.x + s.rect.width, r.rect.x) && near(s.rect.y, r.rect.y);
        right_joint |= near(s.rect.x, r.rect.x + r.rect.width) && near(s.rect.y, r.rect.y);
      }
      // The press code tests the strip against the same insets.
      const TabStripInsets insets = pane_strip_insets(layout, r, surface_width);
      painters.pane_chrome(PaneChromeArgs{frame, r, surface_width, surface_height, *pane, ui, glyph_size,
                                          r.pane_id == ui.focused_pane_id, insets.left, insets.right, left_joint,
                                          right_joint, layout, badges});
    });
  }
  if (painters.pane_scrollbars) {
    per_pane(frame, layout, [&](const PaneRect& r) { painters.pane_scrollbars(frame, ui, r); });
  }
  if (painters.pane_footer) per_pane(frame, layout, [&](const PaneRect& r) { painters.pane_footer(frame, ui, r); });

  auto& base_layer = frame.layers[0];
  for (const SwapGhost& g : layout.ghosts) {
    // The amount also scales the outline's alpha, so a ghost this faint would hardly show.
    if (g.amount <= 0.005f) continue;
    gpu::outline_into(gpu::scale_alpha(theme.border, g.amount), base_layer.rects, g.rect.x, g.rect.y, g.rect.width,
                      g.rect.height, 1, 0);
  }
  // Added after the panes' own rects in the same layer, and without any pane's fade.
  for (const SplitDivider& d : layout.dividers) {
    base_layer.rects.push_back(gpu::rect_instance(theme.bg_chrome, d.rect.x, d.rect.y, d.rect.width, d.rect.height, 0));
  }
  if (painters.sidebar) painters.sidebar(frame, ui);
  if (painters.quick_bar) painters.quick_bar(frame, ui);

  if (painters.pane_overlays) painters.pane_overlays(frame, ui, layout);
  if (painters.drag_feedback) painters.drag_feedback(frame, ui, layout);
  if (painters.overlays) painters.overlays(frame, ui);
  if (painters.top_layer) painters.top_layer(frame, ui);

  return gpu::merge_layers(std::move(frame));
}

}  // namespace quorin::ui
