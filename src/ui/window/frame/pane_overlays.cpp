/*
 * Fills layer 1 with what opens over the panes: history lists, the quick bar hook's output, folder
 * lists and the footer hook's output, in that order. Both list passes share one helper that walks
 * the layout, looks each pane up and clips its drawing, while the hooks draw on their own and are
 * skipped when unset.
 */
#include "ui/window/frame/pane_overlays.h"

#include "ui/chrome/panes/pane_dropdowns.h"

namespace quorin::ui {

namespace {

constexpr std::size_t kLayer = 1;

// Runs `draw` for every pane of the layout that exists and passes `wanted`,
// under a clip of the pane's rect (cut at the window's edges).
template <typename Wanted, typename Draw>
void each_clipped_pane(const UiState& ui, gpu::FrameLayers& frame, const PaneLayout& layout, Wanted wanted,
                       Draw draw) {
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || !wanted(*pane)) continue;
    // The clip goes on the layer the canvas writes to, and push and pop must stay paired around
    // `draw`, or one pane's clip would still be in force for the next.
    push_clip(frame, kLayer,
              gpu::clip_from_float_rect(frame.surface_width, frame.surface_height, r.rect.x, r.rect.y, r.rect.width,
                                        r.rect.height));
    draw(*pane, r);
    pop_clip(frame, kLayer);
  }
}

}  // namespace

void draw_pane_overlays(const UiState& ui, gpu::FrameLayers& frame, const PaneLayout& layout,
                        const PaneOverlayContext& ctx) {
  const DropdownCanvas canvas{.list = frame.layers[kLayer],
                              .palette = ctx.palette,
                              .icons = &ui.frame.icons,
                              .ellipsis = ui.shared_labels.ellipsis,
                              .glyph_size = ctx.glyph_size};
  each_clipped_pane(
      ui, frame, layout, [](const Pane& p) { return p.history_open; },
      [&](const Pane& p, const PaneRect& r) { draw_history_dropdown(canvas, r.rect, p); });
  if (ctx.hooks.quick_bar) ctx.hooks.quick_bar(frame, ui);
  each_clipped_pane(
      ui, frame, layout, [](const Pane& p) { return p.subfolder_dropdown.has_value(); },
      [&](const Pane& p, const PaneRect& r) { draw_folder_list_dropdown(canvas, p, r.rect.x, r.rect.y); });
  // Runs for each rect of the layout without a pane lookup or a clip.
  if (ctx.hooks.pane_footer) {
    for (const PaneRect& r : layout.rects) ctx.hooks.pane_footer(frame, ui, r);
  }
}

}  // namespace quorin::ui
