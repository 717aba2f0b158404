/*
 * Measures, fits and paints short age texts from ready-shaped unit labels and digits, so a
 * changing age needs no new shaping. `age_parts` splits an age into count and unit pairs, and
 * measuring and painting walk these with the same gaps; a change to one must be made in the other,
 * or fitted texts would no longer match their width.
 */
#include "ui/views/shared_labels/age_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "fs/rows/age_schedule.h"
#include "text/text_layout.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/digit_string.h"

namespace quorin::ui {
namespace {

struct AgePart {
  std::uint32_t count = 0;
  fs::AgeUnit unit = fs::AgeUnit::Now;
};

// The parts of a text: "3h 5m" has two, every other text one.
std::size_t age_parts(fs::AgeText age, std::array<AgePart, 2>& parts) {
  parts[0] = AgePart{age.first(), age.unit()};
  if (age.unit() == fs::AgeUnit::Hours && age.second() > 0) {
    parts[1] = AgePart{age.second(), fs::AgeUnit::Minutes};
    return 2;
  }
  return 1;
}

// A unit index past years names no unit and shows nothing.
bool has_text(fs::AgeText age) { return static_cast<std::uint8_t>(age.unit()) <= static_cast<std::uint8_t>(fs::AgeUnit::Years); }

// Units 1 to 6 map to entries 0 to 5; the clamp makes a value outside that range take the nearest
// label.
const text::TextLayout& unit_label(const SharedLabels& labels, fs::AgeUnit unit) {
  return labels.age_units[std::clamp<std::size_t>(static_cast<std::size_t>(unit), 1, 6) - 1];
}

}  // namespace

float measure_age_text(const SharedLabels& labels, fs::AgeText age, bool spaced) {
  if (!has_text(age)) return 0;
  std::array<AgePart, 2> parts{};
  const std::size_t n = age_parts(age, parts);
  float w = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The gap between two parts scales with the font: 2.8 at size 10.
    if (i > 0 && spaced) w += 0.28F * labels.font_size;
    if (parts[i].unit == fs::AgeUnit::Now) {
      w += text::text_width(labels.now);
      continue;
    }
    w += digit_string_width(std::to_string(parts[i].count), labels.digits, labels.slash);
    w += text::text_width(unit_label(labels, parts[i].unit)) + 1.0F;
  }
  return w;
}

FittedAge fit_age_text(const SharedLabels& labels, fs::AgeText age, bool spaced, float width) {
  if (!has_text(age)) return {};
  const float full = measure_age_text(labels, age, spaced);
  // Half a unit of tolerance absorbs rounding: a text 40 wide still fits in 39.5. Failing that,
  // the shorter form is tried, and if it is too wide as well the result is empty.
  if (width + 0.5F >= full) return FittedAge{age, full};
  if (const std::optional<fs::AgeText> shorter = fs::shorter_age_text(age)) {
    const float w = measure_age_text(labels, *shorter, spaced);
    if (width + 0.5F >= w) return FittedAge{shorter, w};
  }
  return {};
}

std::uint16_t age_unit_size(float font_size) {
  const float s = std::round(0.87F * font_size);
  // NaN is caught first because clamping would let it through to the integer conversion. Size 14
  // gives 12.18, rounded to 12, and size 0 gives 1.
  return static_cast<std::uint16_t>(std::isnan(s) ? 1.0F : std::clamp(s, 1.0F, 65535.0F));
}

void paint_age_text(gpu::DrawList& list, const SharedLabels& labels, fs::AgeText age, bool spaced, gpu::Color colour,
                    std::uint16_t digit_size, float x, float y, float alpha) {
  if (!has_text(age)) return;
  std::array<AgePart, 2> parts{};
  const std::size_t n = age_parts(age, parts);
  const gpu::Color digit_colour = gpu::scale_alpha(colour, alpha);
  // Units are drawn fainter than their digits: at alpha 0.5 they get 0.42.
  const gpu::Color unit_colour = gpu::scale_alpha(colour, 0.84F * alpha);
  const std::uint16_t unit_size = age_unit_size(labels.font_size);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && spaced) x += 0.28F * labels.font_size;
    if (parts[i].unit == fs::AgeUnit::Now) {
      draw_text_buffer(list, labels.now, digit_colour, digit_size, x, y);
      x += text::text_width(labels.now);
      continue;
    }
    x = paint_digit_string(list, std::to_string(parts[i].count), labels.digits, labels.slash, digit_colour, digit_size,
                           x, y);
    // The same 1 unit gap after the digits that `measure_age_text` adds per part.
    x += 1.0F;
    const text::TextLayout& unit = unit_label(labels, parts[i].unit);
    draw_text_buffer(list, unit, unit_colour, unit_size, x, y);
    x += text::text_width(unit);
  }
}

}  // namespace quorin::ui
