/*
 * Places the parts inside a settings row, such as its label, switch and slider track, and tells
 * how far along the track a value sits. Lookups go through shown_entry, which turns a setting's
 * key into a list position, then a visible index, then a rectangle, so a setting scrolled out of
 * view yields nothing. Scale, frame-rate and budget values come from the store unless the state
 * holds a drag in progress, which wins. Nothing here changes the state.
 */
#include "ui/overlays/palette/palette_geometry_rows.h"

#include <algorithm>
#include <cmath>

#include "store/settings/display_scale.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

namespace {

constexpr float kSwitchWidth = 34;
constexpr float kSwitchHeight = 18;
constexpr float kDescriptionBaseline = 41.76F;
constexpr std::uint8_t kIndexStatusId = 66;

// The row of a shown entry and the entry itself.
struct ShownEntry {
  Rect row;
  const PaletteEntry* entry = nullptr;
};

// Visible means fitting whole, as palette_visible_rows counts, so a row cut off at the list's
// lower end gives nothing either.
std::optional<ShownEntry> shown_entry(const PaletteState& state, std::uint32_t window_width,
                                      std::uint32_t window_height, SettingsKey key) {
  const auto position = palette_row_of_entry(state, key);
  if (!position) return std::nullopt;
  const auto index = palette_row_visible(state, *position, window_width, window_height);
  if (!index) return std::nullopt;
  const auto row = palette_row_rect(state, *index, palette_rect(state, window_width, window_height));
  if (!row) return std::nullopt;
  return ShownEntry{*row, row_entry(state, *position)};
}

// Scales with the font from a 16 px design, with a floor of 1.2 on the middle term. A 16 px font
// gives 7 + 1.6 + 6 = 14.6; a 10 px one gives 4.375 + 1.2 + 6 = 11.575.
float chevron_room() {
  const float f = std::max(std::round(text::ui_font_size()), 1.0F);
  return 7 * f / 16 + std::max(1.6F * f / 16, 1.2F) + 6;
}

// The two minimum widths hold the track still while a label or value text changes below them; a
// wider text moves it.
struct SliderSpec {
  std::uint8_t id;
  float min_label;
  float min_value;
};

// The ids must stay the exact reverse of list_slider_of, or a slider would be laid out on another
// setting's row.
SliderSpec slider_spec(ListSlider slider) {
  switch (slider) {
    case ListSlider::ui_scale: return {2, 64, 40};
    case ListSlider::icon_size: return {38, 120, 108};
    case ListSlider::frame_rate: return {40, 120, 72};
    case ListSlider::vram_budget: return {44, 150, 76};
    case ListSlider::text_budget: return {45, 150, 76};
  }
  return {2, 64, 40};
}

float fraction_of(float value, float low, float high) { return (std::clamp(value, low, high) - low) / (high - low); }

}  // namespace

// Sets label, track and value side by side with 14 px margins and 13 px gaps. A row of 400 at x 0
// with a label column of 100 and a value of 80 gives a track from 127 to 293 and a value ending at
// 386.
SliderRowLayout slider_row_layout(float row_x, float row_width, float label_column, float value_width) {
  const float e = row_x + 14;
  const float b = row_x + row_width - 14;
  const float d = b - std::max(value_width, 0.0F) - 13;
  // When space runs short the label gives way first, to keep the track 48 px wide. The same
  // columns in a row of 200 start the track at 45 and leave the label 18.
  const float track_x = std::min(e + std::max(label_column, 0.0F) + 13, std::max(e, d - 48));
  return {track_x, std::max(d - track_x, 0.0F), b, std::max(track_x - 13 - e, 0.0F)};
}

// The switch is tested before the kind, so a dependent entry with a switch loses both its indent
// and the switch's room: a row of 300 leaves 300 - 28 - 14 - 40 = 218.
float row_label_width(std::uint8_t kind, SettingsKey key, float row_width, float status_label_width) {
  const auto k = static_cast<SettingsEntryKind>(kind);
  float trailing = 0;
  if (entry_switch_element(key)) {
    trailing = 40;
  } else if (k == SettingsEntryKind::choice || k == SettingsEntryKind::page || k == SettingsEntryKind::action ||
             (k == SettingsEntryKind::dependent && (key.id == 16 || key.id == 17))) {
    trailing = chevron_room();
  } else if (k == SettingsEntryKind::dependent && key.id == kIndexStatusId) {
    trailing = status_label_width + 6;
  }
  const float indent = k == SettingsEntryKind::dependent ? 14 : 0;
  return std::max(row_width - 28 - indent - trailing, 0.0F);
}

// Does not test whether the entry has a switch at all; any visible row gets a rectangle, so the
// caller has to know.
std::optional<Rect> entry_toggle_rect(const PaletteState& state, std::uint32_t window_width,
                                      std::uint32_t window_height, SettingsKey key) {
  const auto shown = shown_entry(state, window_width, window_height, key);
  if (!shown) return std::nullopt;
  const Rect& r = shown->row;
  return Rect{r.x + r.width - 14 - kSwitchWidth, r.y + (r.height - kSwitchHeight) / 2, kSwitchWidth, kSwitchHeight};
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> entry_link_span(SettingsKey) { return std::nullopt; }

std::vector<Rect> description_link_rects(const PaletteState& state, std::uint32_t window_width,
                                         std::uint32_t window_height, SettingsKey key) {
  std::vector<Rect> rects;
  const auto span = entry_link_span(key);
  if (!span) return rects;
  const auto shown = shown_entry(state, window_width, window_height, key);
  if (!shown || shown->entry == nullptr || !shown->entry->description) return rects;
  const text::TextLayout& description = *shown->entry->description;
  if (description.runs.empty()) return rects;
  const Rect& r = shown->row;
  const float origin_x =
      r.x + 14 + (shown->entry->kind == static_cast<std::uint8_t>(SettingsEntryKind::dependent) ? 14 : 0);
  const float line = 1.35F * description_font_size();
  const float first_top = description.runs.front().top;
  for (const text::LayoutRun& run : description.runs) {
    float left = 0;
    float right = 0;
    bool any = false;
    for (const text::PlacedGlyph& g : description.run_glyphs(run)) {
      if (g.start < span->first || g.end > span->second) continue;
      left = any ? std::min(left, g.x) : g.x;
      right = any ? std::max(right, g.x + g.advance) : g.x + g.advance;
      any = true;
    }
    if (!any) continue;
    const float top = run.top - first_top + r.y + kDescriptionBaseline - 0.78F * line;
    rects.push_back({origin_x + left, top, right - left, line});
  }
  return rects;
}

std::optional<ListSlider> list_slider_of(std::uint8_t setting_id) {
  switch (setting_id) {
    case 2: return ListSlider::ui_scale;
    case 38: return ListSlider::icon_size;
    case 40: return ListSlider::frame_rate;
    case 44: return ListSlider::vram_budget;
    case 45: return ListSlider::text_budget;
    default: return std::nullopt;
  }
}

float list_slider_value_width(const PaletteState& state, ListSlider slider) {
  switch (slider) {
    case ListSlider::ui_scale: return text::text_width(state.ui_scale_label);
    case ListSlider::icon_size: return text::text_width(state.values.icon_size);
    case ListSlider::frame_rate: return text::text_width(state.values.frame_rate_custom);
    case ListSlider::vram_budget: return text::text_width(state.values.cache_values[0]);
    case ListSlider::text_budget: return text::text_width(state.values.cache_values[1]);
  }
  return 0.0F;
}

std::optional<ListSliderRow> list_slider_row(const PaletteState& state, std::uint32_t window_width,
                                             std::uint32_t window_height, ListSlider slider) {
  const SliderSpec slider_info = slider_spec(slider);
  const auto shown = shown_entry(state, window_width, window_height, {slider_info.id, 0});
  if (!shown) return std::nullopt;
  const float label = shown->entry != nullptr ? text::text_width(shown->entry->label) : 0.0F;
  const float value = list_slider_value_width(state, slider);
  float label_column = std::max(label, slider_info.min_label);
  float value_column = std::max(value, slider_info.min_value);
  // The extra 28 px on each side hold a 22 px button and a 6 px gap. The minus button thus starts
  // 6 px after the label column, and the plus button ends 6 px before the value column.
  if (slider == ListSlider::ui_scale) {
    label_column += 6 + 22;
    value_column += 28;
  }
  const Rect& r = shown->row;
  const SliderRowLayout layout = slider_row_layout(r.x, r.width, label_column, value_column);
  const float centre = r.y + r.height / 2;
  ListSliderRow out{r, {layout.track_x, centre - 2, layout.track_width, 4}, centre, layout.value_right,
                    layout.label_width, {}, {}};
  if (slider == ListSlider::ui_scale) {
    const float end = layout.track_x + layout.track_width;
    out.minus = {layout.track_x - 7 - 6 - 22, centre - 11, 22, 22};
    out.plus = {end + 7 + 6, centre - 11, 22, 22};
  }
  return out;
}

std::size_t icon_size_last_level() {
  const std::size_t n = store::icon_view_levels().size();
  return n > 0 ? n - 1 : 0;
}

float list_slider_fraction(const PaletteState& state, ListSlider slider) {
  switch (slider) {
    case ListSlider::ui_scale: {
      const float scale = state.ui_scale_dragging ? state.ui_scale_drag_value : store::effective_ui_scale();
      // Maps scales from 0.5 to 3.0 onto the whole track: a scale of 1.0 sits at 0.5 / 2.5 = 0.2.
      return std::clamp((scale - 0.5F) / 2.5F, 0.0F, 1.0F);
    }
    case ListSlider::icon_size: {
      return icon_size_fraction(icon_size_slider_value(state));
    }
    case ListSlider::frame_rate:
      return fraction_of(static_cast<float>(state.frame_rate_drag.value_or(store::frame_rate_custom())), 10, 360);
    case ListSlider::vram_budget:
    case ListSlider::text_budget: {
      const bool vram = slider == ListSlider::vram_budget;
      const std::uint8_t number = vram ? 0 : 1;
      std::uint16_t mb = vram ? store::preview_gpu_custom_mb() : store::preview_text_custom_mb();
      // Both budgets share one drag record, so its number is compared first; otherwise dragging
      // one slider would move the other too.
      if (state.budget_drag && state.budget_drag->first == number) mb = state.budget_drag->second;
      return cache_slider_fraction(number, mb);
    }
  }
  return 0;
}

}  // namespace quorin::ui
