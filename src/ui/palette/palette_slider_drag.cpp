/*
 * Runs the drags of the settings list's sliders from press to release. The press and each move
 * turn the pointer's x into a value held in PaletteState; settings are written only at the
 * release. Which slider is dragged is not stored separately but follows from which drag field is
 * set, so the release has to clear that field.
 */
#include "ui/palette/palette_slider_drag.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "store/settings/display_scale.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/palette/apply_setting.h"
#include "ui/palette/palette_lifecycle.h"
#include "ui/palette/palette_values.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

// The first field set wins, in the same order in which finish_list_slider_drag tests them.
std::optional<ListSlider> dragged_slider(const PaletteState& state) {
  if (state.ui_scale_dragging) return ListSlider::ui_scale;
  if (state.icon_size_drag) return ListSlider::icon_size;
  if (state.frame_rate_drag) return ListSlider::frame_rate;
  if (state.budget_drag) return state.budget_drag->first == 0 ? ListSlider::vram_budget : ListSlider::text_budget;
  return std::nullopt;
}

// Sets the dragged value from the pointer; true when it moved.
bool set_drag_value(PaletteState& state, text::FontContext& fonts, ListSlider slider, const Rect& track, float px) {
  switch (slider) {
    case ListSlider::ui_scale: {
      const float scale = ui_scale_at(px, track.x, track.width);
      // The scale has a flag beside its value, so the first call counts as moved even when the
      // value equals the one left from an earlier drag. The label is shaped again only on a move.
      const bool moved = !state.ui_scale_dragging || state.ui_scale_drag_value != scale;
      state.ui_scale_dragging = true;
      state.ui_scale_drag_value = scale;
      if (moved) ui_scale_label(state, fonts, scale);
      return moved;
    }
    case ListSlider::icon_size: {
      const std::uint8_t level = icon_size_at(px, track.x, track.width);
      // An empty optional differs from any level, so the press itself counts as a move.
      return std::exchange(state.icon_size_drag, level) != level;
    }
    case ListSlider::frame_rate: {
      const std::uint32_t rate = custom_frame_rate_at(px, track.x, track.width);
      return std::exchange(state.frame_rate_drag, rate) != rate;
    }
    case ListSlider::vram_budget:
    case ListSlider::text_budget: {
      const std::uint8_t number = slider == ListSlider::vram_budget ? 0 : 1;
      // The pair holds the slider's number and its value: {1, 256} is 256 on the text budget.
      const std::pair<std::uint8_t, std::uint16_t> value{
          number, static_cast<std::uint16_t>(cache_slider_at(number, px, track.x, track.width))};
      return std::exchange(state.budget_drag, value) != value;
    }
  }
  return false;
}

}  // namespace

void start_list_slider_drag(PaletteState& state, text::FontContext& fonts, ListSlider slider, float px,
                            std::uint32_t window_width, std::uint32_t window_height) {
  // If the list has no row for the slider, no drag starts.
  const auto row = list_slider_row(state, window_width, window_height, slider);
  if (row) set_drag_value(state, fonts, slider, row->track, px);
}

bool drag_list_slider(PaletteState& state, text::FontContext& fonts, float px, std::uint32_t window_width,
                      std::uint32_t window_height) {
  const auto slider = dragged_slider(state);
  if (!slider) return false;
  // The row is looked up at every move, so the track fits the current window size. Without a row
  // the value stays and the drag goes on.
  const auto row = list_slider_row(state, window_width, window_height, *slider);
  return row && set_drag_value(state, fonts, *slider, row->track, px);
}

// Returns whether a drag was running, not whether its value changed: dropping a slider on its old
// value still gives true.
bool finish_list_slider_drag(UiState& ui, text::FontContext& fonts) {
  PaletteState& state = palette_of(ui);
  bool changed = false;
  // Clears the flag but not the value, which the next line still needs. This branch leaves storing
  // to set_ui_scale and returns before the shared signal below.
  if (std::exchange(state.ui_scale_dragging, false)) {
    set_ui_scale(ui, fonts, state.ui_scale_drag_value);
    return true;
  }
  if (const auto level = std::exchange(state.icon_size_drag, std::nullopt)) {
    changed = store::new_tab_icon_level.set(*level);
  } else if (const auto rate = std::exchange(state.frame_rate_drag, std::nullopt)) {
    changed = store::frame_rate_custom.set(*rate);
  } else if (const auto budget = std::exchange(state.budget_drag, std::nullopt)) {
    // The pair's first number picks the setting, matching the numbers given in set_drag_value.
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
  PaletteState& state = palette_of(ui);
  // A which of 2 means no scrollbar is dragged. The reset must come before the return: inside the
  // || it would be skipped whenever a slider drag had ended.
  const bool scrollbar = std::exchange(state.scrollbar_drag, PaletteScrollbarDrag{}).which != 2;
  return finish_list_slider_drag(ui, fonts) || scrollbar;
}

bool palette_slider_dragging(const PaletteState& state) { return dragged_slider(state).has_value(); }

}  // namespace quorin::ui
