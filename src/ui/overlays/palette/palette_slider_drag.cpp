/*
 * Turns pointer positions into live values for the sliders of the settings list. The drag state
 * sits in PaletteState: a flag with a float for the UI scale, and optionals for the rest. A press
 * goes through start_list_slider_drag, which sets that state; later moves go through
 * drag_list_slider, which finds the slider by whichever state is set. The values are only held in
 * the palette here: this code neither saves them to the settings nor ends a drag.
 */
#include "ui/overlays/palette/palette_slider_drag.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "store/settings/display_scale.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_values.h"

namespace quorin::ui {

namespace {

// Should several drags be set, the first in this order wins.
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
      // The float has no empty state, so the flag tells a first press from a move; it must be read
      // before the next line sets it.
      const bool moved = !state.ui_scale_dragging || state.ui_scale_drag_value != scale;
      state.ui_scale_dragging = true;
      state.ui_scale_drag_value = scale;
      if (moved) ui_scale_label(state, fonts, scale);
      return moved;
    }
    case ListSlider::icon_size: {
      const std::uint8_t level = icon_size_at(px, track.x, track.width);
      // An empty optional differs from every level, so the press that starts a drag counts as a
      // move.
      return std::exchange(state.icon_size_drag, level) != level;
    }
    case ListSlider::frame_rate: {
      const std::uint32_t rate = custom_frame_rate_at(px, track.x, track.width);
      return std::exchange(state.frame_rate_drag, rate) != rate;
    }
    case ListSlider::vram_budget:
    case ListSlider::text_budget: {
      const std::uint8_t number = slider == ListSlider::vram_budget ? 0 : 1;
      // The size is at most 1024, so it fits 16 bits.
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
  const auto row = list_slider_row(state, window_width, window_height, slider);
  if (row) set_drag_value(state, fonts, slider, row->track, px);
}

bool drag_list_slider(PaletteState& state, text::FontContext& fonts, float px, std::uint32_t window_width,
                      std::uint32_t window_height) {
  const auto slider = dragged_slider(state);
  if (!slider) return false;
  const auto row = list_slider_row(state, window_width, window_height, *slider);
  // When no row is found, the drag stays set and its value is left alone.
  return row && set_drag_value(state, fonts, *slider, row->track, px);
}

bool palette_slider_dragging(const PaletteState& state) { return dragged_slider(state).has_value(); }

}  // namespace quorin::ui
