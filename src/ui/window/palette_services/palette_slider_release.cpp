/*
 * Ends the palette's pointer drags and stores what they reached. A running drag keeps its value in
 * the palette state, and the release takes it out with std::exchange, so a second release finds
 * nothing to store.
 */
#include "ui/window/palette_services/palette_slider_release.h"

#include <utility>

#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

bool finish_list_slider_drag(UiState& ui, text::FontContext& fonts) {
  PaletteState& state = palette_of(ui.palette_state);
  bool changed = false;
  // The UI scale is stored through set_ui_scale and returns early, without the change notice given
  // for the other sliders.
  if (std::exchange(state.ui_scale_dragging, false)) {
    set_ui_scale(ui, fonts, state.ui_scale_drag_value);
    return true;
  }
  if (const auto level = std::exchange(state.icon_size_drag, std::nullopt)) {
    changed = store::new_tab_icon_level.set(*level);
  } else if (const auto rate = std::exchange(state.frame_rate_drag, std::nullopt)) {
    changed = store::frame_rate_custom.set(*rate);
  } else if (const auto budget = std::exchange(state.budget_drag, std::nullopt)) {
    // 0 selects the GPU budget, anything else the text budget.
    auto& setting = budget->first == 0 ? store::preview_gpu_custom_mb : store::preview_text_custom_mb;
    changed = setting.set(budget->second);
    if (changed) ui.request_preview_cache_level = true;
  } else {
    return false;
  }
  if (changed) store::mark_settings_changed();
  return true;
}

bool end_palette_pointer_drags(UiState& ui, text::FontContext& fonts) {
  PaletteState& state = palette_of(ui.palette_state);
  // A which value of 2 means no scrollbar drag.
  const bool scrollbar = std::exchange(state.scrollbar_drag, PaletteScrollbarDrag{}).which != 2;
  // The slider call stands first so that a scrollbar drag cannot short-circuit it.
  return finish_list_slider_drag(ui, fonts) || scrollbar;
}

}  // namespace quorin::ui
