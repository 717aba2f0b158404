/*
 * Paints a section inside a pane with the sidebar's own section painting, by addressing the pane
 * as one more panel.
 */
#include "ui/chrome/sidebar/hosted_section_paint.h"

#include "ui/chrome/sidebar/sidebar_panel_paint.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_section_paint.h"

namespace quorin::ui {

void draw_hosted_section(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, SidebarSectionKind kind,
                         std::uint32_t pane_id) {
  const Sidebar& s = *ctx.frame.sidebar;
  const std::optional<std::size_t> section = section_index_of(s, kind);
  const std::optional<std::size_t> hosted = find_hosted_panel(s, kind);
  if (!section || !hosted || s.hosted[*hosted].pane_id != pane_id) return;
  const Rect& area = s.hosted[*hosted].pane;
  // The negated comparisons also turn away a NaN size.
  if (!(area.width > 0) || !(area.height > 0)) return;
  // Hosted panels are numbered after the sidebar's own: with 3 of those, hosted index 1 is panel
  // 4.
  const std::size_t p = s.panels.size() + *hosted;
  draw_section(layers, ctx, *section, p);
  draw_panel_scrollbars(layers.layers[0], ctx, p);
  draw_hosted_row_menu(layers, ctx, kind);
}

}  // namespace quorin::ui
