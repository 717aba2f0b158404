#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin::ui {

// The seven sliders of the Appearance page, in row order (rows 1-7).
enum class AppearanceSliderKind : std::uint8_t {
  font_weight = 0,
  font_size = 1,
  spacing = 2,
  roundness = 3,
  tab_outline = 4,
  tab_outline_width = 5,
  text_gamma = 6,
};
inline constexpr std::size_t kAppearanceSliderCount = 7;

struct SliderRange {
  float min = 0;
  float max = 0;
};

// A value a slider wants stored.
struct AppearanceChange {
  AppearanceSliderKind kind = AppearanceSliderKind::font_weight;
  float value = 0;
  bool operator==(const AppearanceChange&) const = default;
};

// The weights the weight slider offers: the family's own, or the nine
// standard ones when the family reports none.
std::vector<std::uint16_t> offered_font_weights();
// The number of weight steps for the weight slider (its ticks), 0 for the
// other kinds.
std::size_t font_weight_step_count(AppearanceSliderKind kind);

SliderRange appearance_slider_range(AppearanceSliderKind kind);
// The slider's setting now.
float appearance_slider_value(AppearanceSliderKind kind);
// Where the knob sits for a value, 0..1. The weight sits on the tick of the
// nearest offered weight.
float appearance_slider_fraction(AppearanceSliderKind kind, float value);
float nearest_weight_fraction(const std::vector<std::uint16_t>& weights, float value);
// The raw value under a track fraction (the weight: the nearest tick's).
float appearance_value_at_fraction(AppearanceSliderKind kind, float fraction);
// A dragged value snapped to the slider's grid; none when it would not
// change the setting.
std::optional<AppearanceChange> snap_appearance_value(AppearanceSliderKind kind, float raw);
// One key or wheel step (direction ±1); none at the ends.
std::optional<AppearanceChange> step_appearance_slider(AppearanceSliderKind kind, int direction);

// What the row shows for a value: "450 Regular", "14 px", "100%", "Off".
std::string appearance_value_text(AppearanceSliderKind kind, float value);

// Stores the value in its setting; true when the setting changed. The
// caller marks the settings changed and re-lays out what the change needs.
bool store_appearance_value(const AppearanceChange& change);

}  // namespace quorin::ui
