/*
 * Paints the terms page from a layout worked out beforehand: the header, then the lines in view,
 * then the answer row. The functions here change neither the page nor the palette; they read the
 * scroll position, the end-reached flag and the hovered element, and put the rectangles of the
 * layout to use. Whether Back or the two answer buttons appear is decided by which rectangles the
 * layout holds, not by the page's mode.
 */
#include <algorithm>

#include "ui/overlays/palette/pages/terms/terms.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

gpu::Color line_colour(const OverlayColors& colors, AgreementStyle style) {
  switch (style) {
    case AgreementStyle::title: return colors.accent;
    case AgreementStyle::heading: return colors.text;
    case AgreementStyle::notice: return colors.text_muted;
    case AgreementStyle::body: break;
  }
  return colors.control_text;
}

void draw_header(const PaletteState& s, const PalettePainter& p, const AgreementPage& page,
                 const pages::Terms::Layout& layout) {
  const Rect& panel = layout.panel;
  if (const auto& back = layout.back) {
    p.draw_subpage_header(panel, back, page.back, page.title, s.hovered.kind == EK::TermsBack,
                          s.hovered.kind == EK::Close);
    return;
  }
  // A page that waits for an answer has neither Back nor the close cross.
  p.text(page.title, p.colors.text, panel.x + 14, panel.y + 32.24F);
  p.fill({panel.x + 1, panel.y + kPaletteHeaderHeight, panel.width - 2, 1}, p.colors.border, 0);
}

// Lines are indexed from `scroll` without a bounds check, so `layout.shown` must not pass the
// lines left after it. The steps of 22 and 10 px must agree with the ones used to count the
// visible lines, or text runs past its area. With the panel at y 100, a text line, a blank and a
// text line start at 160, 182 and 192.
void draw_lines(const PalettePainter& p, const AgreementPage& page, const pages::Terms::Layout& layout) {
  const Rect& panel = layout.panel;
  float top = panel.y + 60;
  for (std::size_t n = 0; n < layout.shown; ++n) {
    const AgreementLine& line = page.lines[static_cast<std::size_t>(page.scroll) + n];
    if (!line.text) {
      top += 10;
      continue;
    }
    p.text(*line.text, line_colour(p.colors, line.style), panel.x + 22, top + 15.84F);
    top += 22;
  }
}

void draw_answer_row(const PaletteState& s, const PalettePainter& p, const AgreementPage& page,
                     const pages::Terms::Layout& layout) {
  const Rect& panel = layout.panel;
  const auto& accept = layout.accept;
  const auto& decline = layout.decline;
  if (!accept || !decline) return;
  const float row_top = panel.y + panel.height - 54;
  p.fill({panel.x + 1, row_top, panel.width - 2, 1}, p.colors.border, 0);
  // A long translation of the hint is cut before the buttons rather than run under them.
  p.text_truncated(page.hint, p.colors.text_muted, panel.x + 22, std::max(decline->x - 12 - (panel.x + 22), 0.0F),
                   row_top + 33.48F);
  const bool over_decline = s.hovered.kind == EK::TermsDecline;
  p.draw_button(*decline, page.decline, over_decline ? std::optional(p.colors.hover_fill) : std::nullopt,
                p.colors.control_text);
  const bool over_accept = s.hovered.kind == EK::TermsAccept;
  // Until the end is reached the button is drawn muted, in step with the press handler, which
  // ignores it then.
  if (page.end_reached) {
    p.draw_button(*accept, page.accept, over_accept ? p.colors.selected_hover_fill : p.colors.accent, p.colors.text);
    return;
  }
  p.draw_button(*accept, page.accept, p.colors.hover_fill, p.colors.text_muted);
  if (!over_accept) return;
  const float tip = text::text_width(page.scroll_hint);
  // Right-aligned with the button but kept 8 px inside the panel: a button ending at 600 and a 180
  // px hint give 600 - 200 = 400.
  const float x0 = std::max(accept->x + accept->width - (tip + 20), panel.x + 8);
  // The larger fill goes first; the smaller one on top leaves a 1 px border.
  p.fill({x0, accept->y - 34, tip + 20, 26}, p.colors.border, 8);
  p.fill({x0 + 1, accept->y - 33, tip + 18, 24}, p.colors.panel_bg, 7);
  p.text(page.scroll_hint, p.colors.text, x0 + 10, accept->y - 34 + 17.68F);
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

void Terms::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  draw_header(s, p, page, layout);
  draw_lines(p, page, layout);
  draw_answer_row(s, p, page, layout);
}

}  // namespace quorin::ui::pages
