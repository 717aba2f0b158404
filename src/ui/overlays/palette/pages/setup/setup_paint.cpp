/*
 * Paints the setup page from its shaped labels and a ready layout. Setup::paint draws from the top
 * down and hands the buttons and the switch rows to two helpers. It passes them two painters: the
 * plain one, and a faint one that drops to 40% alpha while the page is busy, so that what shows
 * the running work stands out. The busy button and the busy switches take their movement from the
 * same page phase.
 */
#include <cmath>

#include "ui/overlays/palette/pages/setup/setup.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Elements that exist once use index 0, so the default argument fits them; the switches pass their
// own number.
bool hovered(const PaletteState& s, EK kind, std::uint64_t index = 0) {
  return s.hovered.kind == kind && s.hovered.index == index;
}

// Maps the sine to 0 to 1: phase 0 gives 0.5, and a quarter turn gives 1.
float pulse(float phase) { return 0.5F + 0.5F * std::sin(phase); }

void draw_buttons(const PaletteState& s, const PalettePainter& p, const PalettePainter& faint, const SetupPage& page,
                  const pages::Setup::Layout& layout) {
  // Busy is tested first, so a running job hides both the hover look and the install state.
  const Rect& primary = layout.primary;
  if (page.busy) {
    p.fill(primary, p.colors.track, 7);
    // The label's alpha factor stays between 0.55 and 1, so it never fades out fully.
    const float glow = 0.55F + 0.45F * pulse(page.phase);
    const PalettePainter pulsing{p.list, p.colors, p.metrics, p.ellipsis, p.alpha * glow};
    const float w = text::text_width(page.busy_label);
    pulsing.text(page.busy_label, p.colors.text, primary.x + (primary.width - w) / 2,
                 primary.y + 0.66F * primary.height);
  } else if (setup_needs_action(page)) {
    faint.draw_button(primary, page.primary_button,
                      hovered(s, EK::SetupPrimaryButton) ? p.colors.selected_hover_fill : p.colors.accent,
                      p.colors.text);
  } else if (hovered(s, EK::SetupPrimaryButton)) {
    faint.draw_button(primary, page.primary_button, p.colors.hover_fill, p.colors.text);
  } else {
    // With the running version installed the button has no fill until hovered, as there is nothing
    // that needs pressing.
    faint.draw_button(primary, page.primary_button, std::nullopt, p.colors.text_muted);
  }
  if (const auto& second = layout.second) {
    const bool over = !page.busy && hovered(s, EK::SetupSecondButton);
    faint.draw_button(*second, page.uninstall_button, over ? std::optional(p.colors.hover_fill) : std::nullopt,
                      p.colors.danger);
  }
}

void draw_switch(const PaletteState& s, const PalettePainter& p, const PalettePainter& faint, const SetupPage& page,
                 std::size_t n, const pages::Setup::Layout& layout) {
  const Rect& panel = layout.panel;
  // Row n starts 242 + 34n below the panel's top, so row 2 starts at 310. The toggle's rectangle
  // comes from the layout instead, so a new row pitch has to be changed in both places.
  const float top = panel.y + 250 - 8 + 34 * static_cast<float>(n);
  faint.text(page.switch_labels[n], p.colors.text, panel.x + 22, top + 21.76F);
  const Rect& toggle = layout.switches[n];
  if (!page.switch_busy[n]) {
    faint.draw_toggle_switch(toggle, !page.busy && hovered(s, EK::SetupSwitch, n), page.switch_values[n]);
    return;
  }
  // A busy switch is drawn with the plain painter, so it keeps its strength while the rest of the
  // page is faint.
  p.fill(toggle, p.colors.track, toggle.height / 2, 0.7F);
  const float d = toggle.height - 4;
  // The knob keeps 2 px from both ends: in a 36 by 20 toggle it is 16 wide and its x runs from 2
  // to 18.
  const float x = toggle.x + 2 + pulse(page.phase) * (toggle.width - 4 - d);
  p.fill({x, toggle.y + 2, d, d}, p.colors.accent, d / 2, 0.6F + 0.4F * pulse(page.phase));
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

void Setup::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  const Rect& panel = layout.panel;
  const PalettePainter faint{p.list, p.colors, p.metrics, p.ellipsis, p.alpha * (page.busy ? 0.4F : 1.0F)};
  p.draw_pill_button(layout.back, page.back_button, hovered(s, EK::SetupBack));
  const float content = panel.y + kPaletteHeaderHeight + 8 + 46;
  p.text(page.version_line, p.colors.text, panel.x + 22, content + 18);
  // The exact opposite of setup_needs_action, so the accent colour goes to the status line or to
  // the button, not both.
  const bool latest = page.installed_version && *page.installed_version == page.running_version;
  p.text(page.status_line, latest ? p.colors.accent : p.colors.text_muted, panel.x + 22, content + 40);
  draw_buttons(s, p, faint, page, layout);
  p.fill({panel.x + 22, content + 102, panel.width - 44, 1}, p.colors.border, 0);
  faint.text(page.section_title, p.colors.text_muted, panel.x + 22, content + 124);
  for (std::size_t n = 0; n < 4; ++n) draw_switch(s, p, faint, page, n, layout);
  if (const auto& row = layout.extra_row) {
    faint.text(page.new_window_label, p.colors.text, row->x + 14, row->y + 0.64F * row->height);
    faint.draw_text_block(page.new_window_hint, p.colors.text_muted, true, row->x + 14, row->y + 47);
    if (const auto& toggle = layout.extra_switch) {
      faint.draw_toggle_switch(*toggle, !page.busy && hovered(s, EK::SetupExtraSwitch), page.new_window_value);
    }
  }
}

}  // namespace quorin::ui::pages
