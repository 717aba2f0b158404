/*
 * Keeps one UI scale per display, where a display is told apart by width, height and percent.
 * Stepping computes a new scale and hands it to the setter, while a reset removes the display's
 * entry. Both setter and reset compare the effective scale before and after storing, and update
 * the palette's scale label only when it moved.
 */
#include <algorithm>
#include <cmath>

#include "store/settings/display_scale.h"
#include "store/settings/settings_signals.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

float clamp_scale(float scale) { return std::clamp(scale, store::kMinUiScale, store::kMaxUiScale); }

// All three values must match, so the same resolution at another percent has its own entry.
bool same_display(const store::DisplayScale& entry, store::DisplayKey key) {
  return entry.width == key.width() && entry.height == key.height() && entry.percent == key.percent();
}

}  // namespace

void set_ui_scale(UiState& ui, text::FontContext& fonts, float scale) {
  scale = clamp_scale(scale);
  const store::DisplayKey key = store::current_display();
  std::vector<store::DisplayScale> list = store::display_scales();
  const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return same_display(e, key); });
  if (entry != list.end()) {
    entry->scale = scale;
  } else {
    // A full list drops its front entry, the one added earliest: updating an entry leaves it in
    // place, so recent use does not protect it.
    if (list.size() >= store::kMaxDisplayScales) list.erase(list.begin());
    list.push_back({key.width(), key.height(), key.percent(), scale});
  }
  // Read before the new list is stored; afterwards the old value could no longer be compared.
  const float before = store::effective_ui_scale();
  store::set_display_scales(list);
  if (store::effective_ui_scale() != before) ui_scale_label(palette_of(ui.palette_state), fonts, store::effective_ui_scale());
  store::mark_settings_changed();
}

void step_ui_scale(UiState& ui, int direction, bool fine, text::FontContext& fonts) {
  const float step = fine ? 0.01F : 0.05F;
  // The step starts from the scale in effect, even when this display has no entry yet. From 1.0,
  // direction 1 gives 1.05, or 1.01 when fine, before clamping and rounding.
  const float scale = ui_scale_round(clamp_scale(store::effective_ui_scale() + static_cast<float>(direction) * step));
  set_ui_scale(ui, fonts, scale);
}

void reset_display_scale(UiState& ui, text::FontContext& fonts) {
  const store::DisplayKey key = store::current_display();
  std::vector<store::DisplayScale> list = store::display_scales();
  // With no entry for this display nothing is erased, and the same list is stored again.
  std::erase_if(list, [&](const auto& e) { return same_display(e, key); });
  const float before = store::effective_ui_scale();
  store::set_display_scales(list);
  if (store::effective_ui_scale() != before) ui_scale_label(palette_of(ui.palette_state), fonts, store::effective_ui_scale());
  rebuild_settings_entries(palette_of(ui.palette_state), fonts);
  store::mark_settings_changed();
}

}  // namespace quorin::ui
