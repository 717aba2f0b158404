/*
 * Hit-tests and paints a page header with Back, a reset button and the close box, from rectangles
 * its caller has already placed.
 */
#include "ui/overlays/palette/subpage/reset_header.h"

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"

namespace quorin::ui {

namespace {

constexpr float kSpentResetAlpha = 0.45F;

}  // namespace

std::optional<SettingsElement> reset_header_hit(const ResetHeader& header, ResetHeaderKinds kinds,
                                                bool reset_takes_press, float x, float y) {
  // No answer means the point is below the band, and the page goes on to test its own content.
  if (!in_subpage_header(header.panel, y)) return std::nullopt;
  if (in_subpage_close_zone(header.panel, x, y)) return element(ElementKind::Close);
  if (point_in_rect(header.back, x, y)) return element(kinds.back);
  // A reset button that takes no press answers Panel like the rest of the band. This flag is
  // separate from reset_offered in the painting, so callers have to keep the two in step.
  if (reset_takes_press && point_in_rect(header.reset, x, y)) return element(kinds.reset);
  return element(ElementKind::Panel);
}

void paint_reset_header(const PalettePainter& p, const PaletteState& s, const ResetHeader& header,
                        const ResetHeaderTexts& texts, ResetHeaderKinds kinds, bool reset_offered) {
  p.draw_subpage_header(header.panel, header.back, texts.back, texts.title, palette_hovered(s, kinds.back),
                        palette_hovered(s, ElementKind::Close));
  if (!reset_offered) {
    // The same painter with its alpha scaled, so the dimming adds to a fade in progress: 0.8
    // becomes 0.36. Hover is ignored here.
    const PalettePainter spent{p.list, p.colors, p.metrics, p.ellipsis, p.alpha * kSpentResetAlpha};
    spent.draw_button(header.reset, texts.reset, p.colors.hover_fill, p.colors.text_muted);
    return;
  }
  p.draw_button(header.reset, texts.reset,
                palette_hovered(s, kinds.reset) ? p.colors.selected_hover_fill : p.colors.hover_fill, p.colors.text);
}

}  // namespace quorin::ui
