/*
 * Carries a changed look setting through to the settings store, the window's texts and the page's
 * value labels. The changes here end in `finish_change`, which needs the line height from before
 * the store was written, so callers read it first. A new font family must also reach the fonts
 * before the texts are shaped again.
 */
#include <utility>

#include "ops/jobs/settings_reset_record.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "text/ui_fonts.h"
#include "ui/overlays/palette/pages/appearance/appearance.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

// Weight isn't part of the line height, but it alters the width of glyphs, so it needs new shaping
// too, at a ratio of 1.
bool changes_metrics(AppearanceSliderKind kind) {
  return kind == AppearanceSliderKind::font_weight || kind == AppearanceSliderKind::font_size ||
         kind == AppearanceSliderKind::spacing;
}

void refresh_values(PageServices& services) {
  if (AppearancePage* page = services.palette().page<AppearancePage>()) {
    refresh_appearance_values(*page, services.fonts());
  }
}

}  // namespace

// Size 14 with spacing 1 gives 14 + 8 = 22.
float Appearance::line_height() { return store::font_size() + 8 * store::spacing(); }

void Appearance::finish_change(PageServices& services, float line_before, bool reshape) {
  store::mark_settings_changed();
  // Going from spacing 1 to 1.5 at size 14 gives 26 / 22, about 1.18. An old height of zero or
  // less falls back to 1 rather than dividing by it.
  if (reshape) services.relayout_texts(line_before > 0 ? line_height() / line_before : 1.0F);
  refresh_values(services);
}

void Appearance::look_values_restored(PageServices& services, float line_before) {
  text::apply_font_family(services.fonts());
  finish_change(services, line_before, true);
}

bool Appearance::apply_slider(PageServices& services, const AppearanceChange& change) {
  const float before = line_height();
  if (!store_appearance_value(change)) return false;
  finish_change(services, before, changes_metrics(change.kind));
  return true;
}

void Appearance::set_font_family(PageServices& services, const std::string& family) {
  if (store::set_font_family(family)) {
    text::apply_font_family(services.fonts());
    // The family has no part in the line height, so reading it after the change still gives a
    // ratio of 1.
    finish_change(services, line_height(), true);
    return;
  }
  refresh_values(services);
}

void Appearance::reset(PageServices& services) {
  // The snapshot must come before the first setter, since it is what Undo gives back.
  store::SettingsSnapshot before = store::take_settings_snapshot(store::SettingsPageKind::Look);
  const store::LookSettings was = store::look_settings();
  const float line_before = line_height();
  store::font_size.set(14);
  store::set_spacing(1.0F);
  store::set_font_family({});
  store::set_font_weight(400);
  store::set_roundness(1.0F);
  store::animations.set(true);
  store::subpixel_text.set(true);
  store::set_text_gamma(1.0F);
  store::lcd_text.set(false);
  store::font_hinting.set(0);
  store::classic_text_engine.set(true);
  store::tab_outline_alpha.set(45);
  store::tab_outline_width.set(1);
  const store::LookSettings now = store::look_settings();
  // Compared by value, so a reset that leaves these four as they were skips the costly shaping.
  const bool metrics = was.font_family != now.font_family || was.font_weight != now.font_weight ||
                       was.spacing != now.spacing || was.font_size != now.font_size;
  if (metrics) text::apply_font_family(services.fonts());
  finish_change(services, line_before, metrics);
  ops::commit_settings_reset(std::move(before));
}

}  // namespace quorin::ui::pages
