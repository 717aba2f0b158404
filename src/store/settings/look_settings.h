#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/settings/scalar_setting.h"

namespace quorin::store {

// Rules of the look values (see the setters below).
std::optional<float> spacing_rule(float v);
std::optional<float> text_gamma_rule(float v);
std::optional<float> roundness_rule(float v);
std::optional<std::uint16_t> font_weight_rule(std::uint16_t v);

inline constinit ScalarSetting<float> font_size{14.0f, clamp_to<float, 10.0f, 20.0f>};
inline constinit ScalarSetting<float> spacing{1.0f, spacing_rule};
inline constinit ScalarSetting<float> roundness{1.0f, roundness_rule};
inline constinit ScalarSetting<float> text_gamma{1.0f, text_gamma_rule};
inline constinit ScalarSetting<std::uint16_t> font_weight{400, font_weight_rule};
// 0 off, 1 auto (follow the font), 2 force; other stored values read as 1.
inline constinit ScalarSetting<std::uint8_t> font_hinting{0};

// Snapped to the nearest 0.05 (half away from zero), then clamped to 0.75..1.5.
inline bool set_spacing(float v) { return spacing.set(v); }
// Snapped to the nearest 0.05, then clamped to 0.6..1.6.
inline bool set_text_gamma(float v) { return text_gamma.set(v); }
// Rounded to the nearest 0.01, then clamped to 0..1.
inline bool set_roundness(float v) { return roundness.set(v); }

// The weights offered when the chosen family's own weights are not known.
inline constexpr std::array<std::uint16_t, 9> FONT_WEIGHT_CHOICES = {100, 200, 300, 400, 500, 600, 700, 800, 900};
// The weights the chosen family offers, filled by the font settings page;
// empty means FONT_WEIGHT_CHOICES.
void set_font_weight_table(std::vector<std::uint16_t> weights);
std::vector<std::uint16_t> font_weight_table();
// Stores the table weight nearest the given one (the first on a tie).
inline bool set_font_weight(std::uint16_t weight) { return font_weight.set(weight); }

// Empty means the system default font.
bool set_font_family(std::string name);
std::string font_family();

struct LookSettings {
  float font_size = 14.0f;
  float spacing = 1.0f;
  float roundness = 1.0f;
  float text_gamma = 1.0f;
  std::uint16_t font_weight = 400;
  std::string font_family;
  bool animations = true;
  bool subpixel_text = true;
  bool lcd_text = false;
  bool classic_text_engine = true;
  std::uint8_t font_hinting = 0;

  bool operator==(const LookSettings&) const = default;
};
LookSettings look_settings();

}  // namespace quorin::store
