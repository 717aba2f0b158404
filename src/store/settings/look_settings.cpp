/*
 * Brings appearance values into their permitted steps and ranges, and gathers the current ones
 * into a single struct. The rule functions adjust a proposed value instead of rejecting it, so
 * they always return one. The weight rule also depends on a replaceable table of weights, which is
 * kept here along with the font family, each behind its own lock.
 */
#include "store/settings/look_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "store/settings/locked_value.h"
#include "store/settings/settings_reset_detail.h"
#include "store/settings/settings_table.h"

namespace quorin::store {
namespace {

// Rounds to the nearest multiple of 1/steps_per_unit, half away from zero.
float snap(float v, double steps_per_unit) {
  // Computed in double, with the narrowing to float left to the end. At 20 steps per unit, 1.13
  // becomes 22.6, rounds to 23 and gives 1.15.
  return static_cast<float>(std::round(static_cast<double>(v) * steps_per_unit) / steps_per_unit);
}

LockedValue<std::vector<std::uint16_t>>& weight_table() {
  static LockedValue<std::vector<std::uint16_t>> value;
  return value;
}

LockedValue<std::string>& family() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new LockedValue<std::string>();
  return *value;
}

}  // namespace

// Snaps to steps of 0.05 and then clamps: 1.62 becomes 1.6 and ends at 1.5.
std::optional<float> spacing_rule(float v) { return std::clamp(snap(v, 20.0), 0.75f, 1.5f); }

std::optional<float> text_gamma_rule(float v) { return std::clamp(snap(v, 20.0), 0.6f, 1.6f); }

std::optional<float> roundness_rule(float v) { return std::clamp(snap(v, 100.0), 0.0f, 1.0f); }

std::optional<std::uint16_t> font_weight_rule(std::uint16_t v) {
  const std::vector<std::uint16_t> table = weight_table().get();
  const auto pick = [v](auto begin, auto end) {
    // Picks the nearest weight, and the earlier one on a tie: 450 between 400 and 500 gives
    // whichever is listed first. The differences are taken as int so they can be negative before
    // abs.
    return *std::min_element(begin, end, [v](std::uint16_t a, std::uint16_t b) {
      return std::abs(int{a} - int{v}) < std::abs(int{b} - int{v});
    });
  };
  // The fallback is required, not just a default: on an empty table min_element returns the end
  // iterator, which must not be dereferenced.
  return table.empty() ? pick(FONT_WEIGHT_CHOICES.begin(), FONT_WEIGHT_CHOICES.end())
                       : pick(table.begin(), table.end());
}

// Replaces only the table; the stored font weight is not picked again here.
void set_font_weight_table(std::vector<std::uint16_t> weights) { weight_table().set(std::move(weights)); }

std::vector<std::uint16_t> font_weight_table() { return weight_table().get(); }

bool set_font_family(std::string name) { return family().set(std::move(name)); }

std::string font_family() { return family().get(); }

LookSettings look_settings() {
  // Read once, so the range check and the value used below agree even if the setting changes
  // meanwhile. The other fields are read one after another, so the struct is not an atomic
  // snapshot.
  const std::uint8_t hinting = font_hinting();
  return {.font_size = font_size(),
          .spacing = spacing(),
          .roundness = roundness(),
          .text_gamma = text_gamma(),
          .font_weight = font_weight(),
          .font_family = font_family(),
          .animations = animations(),
          .subpixel_text = subpixel_text(),
          .lcd_text = lcd_text(),
          .classic_text_engine = classic_text_engine(),
          .font_hinting = hinting <= 2 ? hinting : std::uint8_t{1}};
}

namespace detail {
void reset_look_settings() {
  // These four share one type and can be looped over by pointer; the weight and hinting settings
  // are reset separately below.
  for (ScalarSetting<float>* s : {&font_size, &spacing, &roundness, &text_gamma}) {
    s->reset();
  }
  font_weight.reset();
  font_hinting.reset();
  weight_table().reset();
  family().reset();
}
}  // namespace detail

}  // namespace quorin::store
