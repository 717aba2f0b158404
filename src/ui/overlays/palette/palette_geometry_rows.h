#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/catalogue/settings_key.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The widgets inside a row of the settings list, laid out from the row's
// rectangle so the painter and the pointer agree.

// A slider row split into its label, its track and its right-aligned value.
struct SliderRowLayout {
  float track_x = 0;
  float track_width = 0;
  float value_right = 0;
  float label_width = 0;
};
SliderRowLayout slider_row_layout(float row_x, float row_width, float label_column, float value_width);

// The width left for a row's label once its trailing widget (a switch, a
// chevron, the index status) has its room. The status width is the index
// status label's, read only for that row.
float row_label_width(std::uint8_t kind, SettingsKey key, float row_width, float status_label_width = 0);

// The switch of an entry's row while that row is shown.
std::optional<Rect> entry_toggle_rect(const PaletteState& state, std::uint32_t window_width,
                                      std::uint32_t window_height, SettingsKey key);

// The byte range of a description's link phrase; none of the catalogue's
// descriptions carries one today.
std::optional<std::pair<std::uint32_t, std::uint32_t>> entry_link_span(SettingsKey key);
// The rectangles the link phrase covers, one per laid-out line it touches.
std::vector<Rect> description_link_rects(const PaletteState& state, std::uint32_t window_width,
                                         std::uint32_t window_height, SettingsKey key);

// The value sliders of the main list.
enum class ListSlider : std::uint8_t { ui_scale, icon_size, frame_rate, vram_budget, text_budget };
std::optional<ListSlider> list_slider_of(std::uint8_t setting_id);

// A shown slider row: its rectangle, the track (4 px high, centred on the
// row) and, on the UI Scale row, the 22 x 22 "-" and "+" buttons.
struct ListSliderRow {
  Rect row;
  Rect track;
  float centre_y = 0;
  float value_right = 0;
  float label_width = 0;
  Rect minus;
  Rect plus;
};
std::optional<ListSliderRow> list_slider_row(const PaletteState& state, std::uint32_t window_width,
                                             std::uint32_t window_height, ListSlider slider);
// The width of the slider's shaped value text (0 while it has none).
float list_slider_value_width(const PaletteState& state, ListSlider slider);
// Where the knob stands on the track, 0-1: the dragged value while the
// slider is dragged, else the stored setting.
float list_slider_fraction(const PaletteState& state, ListSlider slider);
// The number of steps past the first of the icon size slider (at least 0).
std::size_t icon_size_last_level();

}  // namespace quorin::ui
