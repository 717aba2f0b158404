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
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

// The values under the pointer on each slider's track.
float track_fraction(float px, float track_x, float track_width) {
  if (!(track_width > 0)) return 0;
  const float f = (px - track_x) / track_width;
  return std::isnan(f) ? 0.0F : std::clamp(f, 0.0F, 1.0F);
}

float ui_scale_at(float px, float track_x, float track_width) {
  const float f = track_fraction(px, track_x, std::max(track_width, 1.0F));
  const float scale = std::clamp(0.5F + 2.5F * f, store::kMinUiScale, store::kMaxUiScale);
  return std::clamp(std::round(scale * 100.0F) / 100.0F, store::kMinUiScale, store::kMaxUiScale);
}

std::uint8_t icon_size_at(float px, float track_x, float track_width) {
  const std::size_t last = icon_size_last_level();
  const float f = track_fraction(px, track_x, track_width);
  const auto level = static_cast<std::size_t>(std::round(static_cast<float>(last) * f));
  return static_cast<std::uint8_t>(std::min<std::size_t>({level, last, 255}));
}

std::uint32_t custom_frame_rate_at(float px, float track_x, float track_width) {
  return static_cast<std::uint32_t>(std::round(track_fraction(px, track_x, track_width) * 350 + 10));
}

std::uint16_t cache_slider_at(std::uint8_t slider, float px, float track_x, float track_width) {
  const float low = slider == 0 ? 32 : 16;
  const float high = slider == 0 ? 1024 : 512;
  const float value = std::round((low + track_fraction(px, track_x, track_width) * (high - low)) / 8) * 8;
  return static_cast<std::uint16_t>(std::clamp(value, low, high));
}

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
      const bool moved = !state.ui_scale_dragging || state.ui_scale_drag_value != scale;
      state.ui_scale_dragging = true;
      state.ui_scale_drag_value = scale;
      if (moved) reshape_ui_scale_label(state, fonts, scale);
      return moved;
    }
    case ListSlider::icon_size: {
      const std::uint8_t level = icon_size_at(px, track.x, track.width);
      return std::exchange(state.icon_size_drag, level) != level;
    }
    case ListSlider::frame_rate: {
      const std::uint32_t rate = custom_frame_rate_at(px, track.x, track.width);
      return std::exchange(state.frame_rate_drag, rate) != rate;
    }
    case ListSlider::vram_budget:
    case ListSlider::text_budget: {
      const std::uint8_t number = slider == ListSlider::vram_budget ? 0 : 1;
      const std::pair<std::uint8_t, std::uint16_t> value{number, cache_slider_at(number, px, track.x, track.width)};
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
  return row && set_drag_value(state, fonts, *slider, row->track, px);
}

bool finish_list_slider_drag(UiState& ui, text::FontContext& fonts) {
  PaletteState& state = palette_of(ui);
  bool changed = false;
  if (std::exchange(state.ui_scale_dragging, false)) {
    set_ui_scale(ui, fonts, state.ui_scale_drag_value);
    return true;
  }
  if (const auto level = std::exchange(state.icon_size_drag, std::nullopt)) {
    changed = store::new_tab_icon_level.set(*level);
  } else if (const auto rate = std::exchange(state.frame_rate_drag, std::nullopt)) {
    changed = store::frame_rate_custom.set(*rate);
  } else if (const auto budget = std::exchange(state.budget_drag, std::nullopt)) {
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
  const bool scrollbar = std::exchange(state.scrollbar_drag, PaletteScrollbarDrag{}).which != 2;
  return finish_list_slider_drag(ui, fonts) || scrollbar;
}

bool palette_slider_dragging(const PaletteState& state) { return dragged_slider(state).has_value(); }

}  // namespace quorin::ui
