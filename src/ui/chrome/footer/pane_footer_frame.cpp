/*
 * Gathers what a pane's footer is drawn from and hands it to two painters: the row with its rename
 * bar, and the controls with their pop-overs. Both entry points pass the same reveal gate and then
 * build the toolbar layout from the same pane and size, so row and controls agree on where each
 * element lies. Font size, match mode and spacing are read from the settings store during each
 * call, and this code keeps nothing from one call to the next.
 */
#include "ui/chrome/footer/pane_footer_frame.h"

#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/footer/footer_controls_paint.h"
#include "ui/chrome/footer/footer_row_paint.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/chrome/nav/toolbar_layout.h"

namespace quorin::ui {

namespace {

// Null is tested before the pane is read. The reveal test is a negated "greater than", so a reveal
// of exactly 0.01 or a NaN also counts as hidden.
const Pane* shown_footer_pane(const Pane* pane) {
  if (pane == nullptr || pane->tabs.empty() || !(pane->toolbar_reveal > kFooterShownReveal)) return nullptr;
  return pane;
}

// The footer element under the pointer, found with the geometry the press
// code uses.
std::optional<ToolbarHit> footer_hover(const FooterWindowFacts& window, const PaneRect& rect,
                                      const ToolbarLayout& layout) {
  const float px = window.pointer_x, py = window.pointer_y;
  const Rect& r = rect.rect;
  // The right and bottom edges are exclusive: for a pane at x 100 and 400 wide, 499.9 is inside
  // and 500 is outside, so two panes sharing an edge never both hover.
  if (px < r.x || py < r.y || px >= r.x + r.width || py >= r.y + r.height) return std::nullopt;
  // The layout is pane-local, so the pane's origin comes off first: pointer x 130 over a pane at
  // 100 is tested as 30.
  const ToolbarHit hit = toolbar_hit(layout, px - r.x, py - r.y);
  if (hit.element == ToolbarElement::Outside || hit.element == ToolbarElement::Background) return std::nullopt;
  return hit;
}

}  // namespace

void paint_pane_footer(gpu::FrameLayers& layers, const Pane* shown, const FooterWindowFacts& window,
                       const PaneRect& rect, const store::ThemePalette& palette) {
  const Pane* pane = shown_footer_pane(shown);
  if (pane == nullptr) return;
  // One layout serves both the hover test and the painting, which keeps the highlight on the
  // element that is drawn.
  const ToolbarLayout layout = pane_toolbar_layout(*pane, rect.rect.width, rect.rect.height);
  const float font_size = store::font_size();
  // The window holds a single rename hover tagged with a pane id; without this comparison it would
  // light up in the other panes too.
  const RenameBarElement rename_hover =
      window.rename_hover.pane_id == pane->id ? window.rename_hover.element : RenameBarElement::None;
  // The context refers to the local layout instead of owning it, so it must not be kept beyond
  // this call.
  draw_pane_footer(layers, FooterRowContext{.pane = *pane,
                                            .rect = rect,
                                            .layout = layout,
                                            .labels = window.labels,
                                            .palette = palette,
                                            .match_mode = store::search_mode(),
                                            .hover = footer_hover(window, rect, layout),
                                            .rename = window.rename,
                                            .rename_hover = rename_hover,
                                            .font_size = font_size,
                                            .glyph_size = frame_glyph_size(font_size)});
}

void paint_pane_footer_controls(gpu::FrameLayers& layers, const Pane* shown, const SharedLabels& labels,
                                const PaneRect& rect, const store::ThemePalette& palette) {
  const Pane* pane = shown_footer_pane(shown);
  if (pane == nullptr) return;
  const float font_size = store::font_size();
  const ToolbarLayout layout = pane_toolbar_layout(*pane, rect.rect.width, rect.rect.height);
  draw_pane_footer_controls(layers, FooterControlsContext{.pane = *pane,
                                                          .rect = rect,
                                                          .layout = layout,
                                                          .labels = labels,
                                                          .palette = palette,
                                                          .font_size = font_size,
                                                          .spacing = store::spacing(),
                                                          .glyph_size = frame_glyph_size(font_size)});
}

}  // namespace quorin::ui
