/*
 * Runs the per-frame work that must precede painting, because painting leaves the palette's state
 * unchanged: texts are refreshed first, then the switch fades advance, and the result tells
 * whether another frame is needed.
 */
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/overlays/palette/catalogue/settings_switches.h"
#include "ui/overlays/palette/update/update_hint.h"

namespace quorin::ui {

bool prepare_palette_paint(PaletteState& state, text::FontContext& fonts, float frame_time) {
  refresh_palette_values(state, fonts);
  if (state.choice.kind == 0 && !state.language_labels) language_option_labels(state, fonts);
  update_hint_label(state, fonts);
  bool moving = false;
  for (const PaletteEntry& e : state.entries) {
    if (!entry_switch_element({e.id, e.extra})) continue;
    const std::optional<bool> on = settings_switch_on(e.id, e.extra);
    // The fade advances before `moving` is set, so one switch in motion never keeps later ones
    // from easing.
    if (on && state.fades.animate(palette_switch_key({e.id, e.extra}), *on ? 1.0F : 0.0F, frame_time)) moving = true;
  }
  return moving;
}

}  // namespace quorin::ui
