/*
 * Builds the paint context for the sidebar and draws the sidebar into a frame's layers. Painting
 * takes the frame geometry from the current metrics and surface size, clips to its rectangle, then
 * hands one shared context to the sidebar painter and to the drag marks drawn over it. The resize
 * edge comes last, outside the clip. `ui.sidebar` must be set before painting.
 */
#include "ui/window/frame/window_sidebar_paint.h"

#include <algorithm>

#include "fs/tree/dir_tree.h"
#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "ui/window/drag/sidebar_drag_marks.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_paint.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

SidebarPaintContext window_sidebar_paint_context(const UiState& ui, const SidebarFrame& frame) {
  // The icon map and ellipsis are held as pointers into `ui`, so `ui` must outlive the context
  // just as `frame` must.
  return SidebarPaintContext{.frame = frame,
                             .colours = sidebar_colours(store::theme_palette()),
                             .icons = &ui.frame.icons,
                             .ellipsis = &ui.shared_labels.ellipsis,
                             .glyph_size = frame_glyph_size(frame.metrics.font_size),
                             .user_network_place = {},
                             .node_children_known = [](std::uint32_t node) { return fs::dir_tree_has(node); }};
}

void paint_window_sidebar(gpu::FrameLayers& layers, const UiState& ui) {
  const Sidebar& s = *ui.sidebar;
  const auto width = static_cast<float>(layers.surface_width);
  const auto height = static_cast<float>(layers.surface_height);
  const SidebarMetrics metrics = current_sidebar_metrics();
  const SidebarFrame frame = sidebar_frame(s, metrics, width, height);
  const store::ThemePalette& palette = store::theme_palette();
  const Rect& r = frame.rect;
  gpu::push_clip_rect(layers, 0, r.x, r.y, r.width, r.height);
  if (sidebar_visible(s, width)) {
    const SidebarPaintContext ctx = window_sidebar_paint_context(ui, frame);
    draw_sidebar(layers, ctx, palette, ui.shared_labels.toggle_boxes);
    draw_sidebar_drag_marks(layers, ctx, ui);
  }
  // The clip is popped whether or not the sidebar was visible, matching the push above. It has to
  // end here because the resize edge starts at the rectangle's right border, which the clip would
  // cut off.
  gpu::pop_clip(layers, 0);

  // The resize edge: accent while dragged, a lighter accent while hovered.
  std::optional<gpu::Color> edge;
  // A running drag is tested first, so it keeps the full accent wherever the pointer hovers.
  if (std::holds_alternative<capture::SidebarWidth>(ui.pointer.capture)) {
    edge = palette[store::PaletteEntry::accent];
  } else if (s.hover.kind == SidebarHit::ResizeEdge) {
    edge = palette[store::PaletteEntry::accent_a60];
  }
  if (edge) {
    // The edge starts below the top inset: with y 0, height 800 and inset 40 it is 760 high. An
    // inset larger than the height gives 0, not a negative height.
    const float top = r.y + metrics.top_inset;
    layers.layers[0].rects.push_back(
        gpu::rect_instance(*edge, r.x + r.width, top, 2, std::max(0.0F, r.y + r.height - top), 1));
  }
}

}  // namespace quorin::ui
