/*
 * Translates between the seven slider settings, positions on a track, and the text shown beside
 * them. For a drag, appearance_value_at_fraction gives a raw value and snap_appearance_value turns
 * it into a change, or nothing; keys and the wheel go through step_appearance_slider instead.
 * Neither writes anything: only store_appearance_value touches the settings. Six sliders are
 * linear over a fixed range, whereas the weight works by index into the weights offered, so its
 * ticks are evenly spaced whatever the weights are. No state is kept here, and each call reads the
 * settings afresh.
 */
#include "ui/overlays/palette/pages/appearance/appearance_sliders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "i18n/text_lookup.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {

namespace {

using K = AppearanceSliderKind;
using T = i18n::TextId;

// Entry i names the weight (i + 1) * 100.
constexpr std::array<T, 9> kWeightNames = {T::ap_weight_100, T::ap_weight_200, T::ap_weight_300,
                                           T::ap_weight_400, T::ap_weight_500, T::ap_weight_600,
                                           T::ap_weight_700, T::ap_weight_800, T::ap_weight_900};

// The grid a dragged value snaps to.
float snap_step(K kind) {
  switch (kind) {
    case K::spacing:
    case K::text_gamma: return 0.05F;
    case K::roundness: return 0.01F;
    default: return 1.0F;
  }
}

// What one key or wheel step moves.
float key_step(K kind) {
  switch (kind) {
    case K::spacing:
    case K::text_gamma:
    case K::roundness: return 0.05F;
    case K::tab_outline: return 5.0F;
    default: return 1.0F;
  }
}

// The offered weight nearest a value: distances in hundredths, truncated;
// the first minimum wins.
std::size_t nearest_weight_index(const std::vector<std::uint16_t>& weights, float value) {
  std::size_t best = 0;
  // A negative distance means that no weight has been looked at yet.
  long best_distance = -1;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const auto d = static_cast<long>(std::abs(static_cast<float>(weights[i]) - value) * 100);
    // The strict comparison lets the earlier weight win a tie: for 550 between 400 and 700 both
    // distances are 15000, and 400 stays. An empty list yields index 0.
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
long round_half_away(float v) { return std::lround(v); }

}  // namespace

std::vector<std::uint16_t> offered_font_weights() {
  std::vector<std::uint16_t> table = store::font_weight_table();
  // The fallback keeps the result from being empty, which the callers count on when they take
  // front(), back() or size() - 1.
  if (table.empty()) table.assign(store::FONT_WEIGHT_CHOICES.begin(), store::FONT_WEIGHT_CHOICES.end());
  return table;
}

std::size_t font_weight_step_count(AppearanceSliderKind kind) {
  return kind == K::font_weight ? offered_font_weights().size() : 0;
}

SliderRange appearance_slider_range(AppearanceSliderKind kind) {
  switch (kind) {
    case K::font_weight: {
      const std::vector<std::uint16_t> w = offered_font_weights();
      // Taking the ends as minimum and maximum relies on the weights being in ascending order.
      return {static_cast<float>(w.front()), static_cast<float>(w.back())};
    }
    case K::font_size: return {10, 20};
    case K::spacing: return {0.75F, 1.5F};
    case K::roundness: return {0, 1};
    case K::tab_outline: return {0, 100};
    case K::tab_outline_width: return {1, 3};
    case K::text_gamma: return {0.6F, 1.6F};
  }
  return {0, 1};
}

float appearance_slider_value(AppearanceSliderKind kind) {
  switch (kind) {
    case K::font_weight: return store::font_weight();
    case K::font_size: return store::font_size();
    case K::spacing: return store::spacing();
    case K::roundness: return store::roundness();
    case K::tab_outline: return store::tab_outline_alpha();
    case K::tab_outline_width: return store::tab_outline_width();
    case K::text_gamma: return store::text_gamma();
  }
  return 0;
}

// Returns a position by index, not by numeric distance: with 300, 400 and 700 on offer, 400 sits
// at 1 / 2, the middle tick. Fewer than two weights give 0, which also avoids dividing by zero.
float nearest_weight_fraction(const std::vector<std::uint16_t>& weights, float value) {
  if (weights.size() < 2) return 0;
  return static_cast<float>(nearest_weight_index(weights, value)) / static_cast<float>(weights.size() - 1);
}

float appearance_slider_fraction(AppearanceSliderKind kind, float value) {
  if (kind == K::font_weight) return nearest_weight_fraction(offered_font_weights(), value);
  const SliderRange r = appearance_slider_range(kind);
  const float f = (value - r.min) / (r.max - r.min);
  // std::clamp passes NaN through, so that case is caught first. A font size of 15 in 10..20 gives
  // 0.5, and values outside the range stop at the ends.
  return std::isnan(f) ? 0.0F : std::clamp(f, 0.0F, 1.0F);
}

// The inverse of appearance_slider_fraction, with the fraction held to 0..1 and NaN taken as 0.
float appearance_value_at_fraction(AppearanceSliderKind kind, float fraction) {
  fraction = std::isnan(fraction) ? 0.0F : std::clamp(fraction, 0.0F, 1.0F);
  if (kind == K::font_weight) {
    const std::vector<std::uint16_t> w = offered_font_weights();
    // Rounds to the nearest tick: with three weights, 0.6 * 2 = 1.2 picks index 1, and 0.25 * 2 =
    // 0.5 rounds up to index 1 as well.
    const auto at = static_cast<std::size_t>(round_half_away(fraction * static_cast<float>(w.size() - 1)));
    return w[std::min(at, w.size() - 1)];
  }
  const SliderRange r = appearance_slider_range(kind);
  return r.min + fraction * (r.max - r.min);
}

std::optional<AppearanceChange> snap_appearance_value(AppearanceSliderKind kind, float raw) {
  const float current = appearance_slider_value(kind);
  if (kind == K::font_weight) {
    // The weight has no grid; its raw value already comes from a tick, so it is passed on as it is
    // unless it equals the setting.
    if (std::abs(raw - current) < 1e-6F) return std::nullopt;
    return AppearanceChange{kind, raw};
  }
  const float s = snap_step(kind);
  const SliderRange r = appearance_slider_range(kind);
  // Snaps first and clamps afterwards, so the result cannot leave the range. A spacing of 1.13
  // gives 1.13 / 0.05 = 22.6, rounded to 23, hence 1.15.
  const float snapped = std::clamp(static_cast<float>(round_half_away(raw / s)) * s, r.min, r.max);
  // Half a grid step is the threshold, so float rounding in the multiplication does not count as a
  // change. A setting lying slightly off the grid likewise stays put until the drag reaches
  // another step.
  if (std::abs(snapped - current) < s / 2) return std::nullopt;
  return AppearanceChange{kind, snapped};
}

std::optional<AppearanceChange> step_appearance_slider(AppearanceSliderKind kind, int direction) {
  const float current = appearance_slider_value(kind);
  if (kind == K::font_weight) {
    const std::vector<std::uint16_t> w = offered_font_weights();
    const auto exact = std::ranges::find(w, static_cast<std::uint16_t>(std::lround(current)));
    // A setting that is not on offer steps from its nearest weight: from 480 with the standard
    // weights the start is 500, and one step up gives 600.
    const auto index = static_cast<std::int64_t>(exact != w.end() ? static_cast<std::size_t>(exact - w.begin())
                                                                  : nearest_weight_index(w, current));
    // Signed arithmetic lets a step down from index 0 reach -1 and be clamped back to 0, where an
    // unsigned index would wrap.
    const auto next = std::clamp<std::int64_t>(index + direction, 0, static_cast<std::int64_t>(w.size()) - 1);
    const auto value = static_cast<float>(w[static_cast<std::size_t>(next)]);
    if (std::abs(value - current) < 1e-6F) return std::nullopt;
    return AppearanceChange{kind, value};
  }
  const SliderRange r = appearance_slider_range(kind);
  // Steps from the current value without snapping, so an outline of 7 goes to 12, not 10. Near an
  // end the step is shortened: 1.48 plus 0.05 stops at 1.5 for the spacing.
  const float next = std::clamp(current + static_cast<float>(direction) * key_step(kind), r.min, r.max);
  if (std::abs(next - current) < 1e-6F) return std::nullopt;
  return AppearanceChange{kind, next};
}

std::string appearance_value_text(AppearanceSliderKind kind, float value) {
  switch (kind) {
    case K::font_weight: {
      // The nearest standard weight names it, the lower one on a tie.
      const long w = std::lround(value);
      // Adding 49 before the integer division puts the tie on the lower side: 450 gives 399 / 100
      // = 3, the name for 400, and 451 gives 400 / 100 = 4, the name for 500. The clamp covers
      // weights beyond 100..900.
      const long step = std::clamp<long>((w - 100 + 49) / 100, 0, 8);
      return fmt::format("{} {}", w, i18n::tr(kWeightNames[static_cast<std::size_t>(step)]));
    }
    case K::font_size: return fmt::format("{} px", static_cast<long>(value));
    case K::spacing:
    case K::roundness: return fmt::format("{}%", round_half_away(value * 100));
    case K::tab_outline:
      // Tests the rounded value, so anything that would read "0%" shows the word for off instead.
      if (round_half_away(value) == 0) return std::string(i18n::tr(T::ap_tab_outline_off));
      return fmt::format("{}%", round_half_away(value));
    case K::tab_outline_width: return fmt::format("{} px", round_half_away(value));
    // Rounds to hundredths first, and the format then pads to two decimals: 1.1 reads "1.10".
    case K::text_gamma: return fmt::format("{:.2f}", static_cast<double>(round_half_away(value * 100)) / 100);
  }
  return {};
}

bool store_appearance_value(const AppearanceChange& change) {
  const float v = change.value;
  switch (change.kind) {
    // The weight and both outline values are clamped before the cast to a narrower unsigned type,
    // because a value outside that type would wrap: 256 cast to eight bits becomes 0. The float
    // settings are handed over as they are.
    case K::font_weight: return store::set_font_weight(static_cast<std::uint16_t>(std::clamp(std::lround(v), 1L, 1000L)));
    case K::font_size: return store::font_size.set(v);
    case K::spacing: return store::set_spacing(v);
    case K::roundness: return store::set_roundness(v);
    case K::tab_outline: return store::tab_outline_alpha.set(static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 100L)));
    case K::tab_outline_width:
      return store::tab_outline_width.set(static_cast<std::uint8_t>(std::clamp(std::lround(v), 1L, 3L)));
    case K::text_gamma: return store::set_text_gamma(v);
  }
  return false;
}

}  // namespace quorin::ui
