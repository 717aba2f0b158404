/*
 * Measures, fits and draws age texts by setting ready-made labels side by side. An age becomes one
 * or two parts of count and unit, each count becomes digits, and each label moves the position on
 * by its own width. measure_age_text and draw_age_text walk the parts alike and must add the same
 * gaps, or a text that fit_age_text accepted would come out at another width.
 */
#include "ui/details/age_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/text_layout.h"
#include "fs/rows/age_schedule.h"
#include "ui/frame/text_painting.h"

namespace quorin::ui {
namespace {

struct AgePart {
  std::uint32_t count = 0;
  fs::AgeUnit unit = fs::AgeUnit::Now;
};

// The parts of a text: "3h 5m" has two, every other text one.
std::size_t age_parts(fs::AgeText age, std::array<AgePart, 2>& parts) {
  // Zero minutes are dropped: 3 hours with a second count of 0 stays one part, "3h".
  parts[0] = AgePart{age.first(), age.unit()};
  if (age.unit() == fs::AgeUnit::Hours && age.second() > 0) {
    parts[1] = AgePart{age.second(), fs::AgeUnit::Minutes};
    return 2;
  }
  return 1;
}

// The decimal digits of n, most significant first; "0" for 0.
std::size_t digits_of(std::uint32_t n, std::array<std::uint8_t, 10>& out) {
  // The remainders come lowest digit first: 305 fills `rev` with 5, 0, 3, and the last loop turns
  // them round. Ten places hold the largest 32-bit value, 4294967295, and the do-while still
  // yields one digit for 0.
  std::array<std::uint8_t, 10> rev{};
  std::size_t k = 0;
  do {
    rev[k++] = static_cast<std::uint8_t>(n % 10);
    n /= 10;
  } while (n != 0 && k < rev.size());
  for (std::size_t i = 0; i < k; ++i) out[i] = rev[k - 1 - i];
  return k;
}

// A null label counts as width 0, so a text can be measured and drawn without it.
float width_of(const std::shared_ptr<const text::TextLayout>& layout) {
  return layout ? text::text_width(*layout) : 0.0F;
}

const std::shared_ptr<const text::TextLayout>& unit_label(const PaneTexts& texts, fs::AgeUnit unit) {
  // The labels start at unit number 1, so 1 takes index 0 and 6 takes index 5; the clamp keeps
  // other numbers inside that range. Callers deal with Now before they come here.
  return texts.age_units[std::clamp<std::size_t>(static_cast<std::size_t>(unit), 1, 6) - 1];
}

}  // namespace

float measure_age_text(const PaneTexts& texts, fs::AgeText age, bool spaced) {
  std::array<AgePart, 2> parts{};
  const std::size_t n = age_parts(age, parts);
  float w = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && spaced) w += 0.28F * texts.font_size;
    if (parts[i].unit == fs::AgeUnit::Now) {
      w += width_of(texts.age_now);
      continue;
    }
    std::array<std::uint8_t, 10> digits{};
    const std::size_t k = digits_of(parts[i].count, digits);
    for (std::size_t d = 0; d < k; ++d) w += width_of(texts.digits[digits[d]]);
    // The extra 1.0 is the gap between digits and unit, which draw_age_text adds before it draws
    // the unit.
    w += width_of(unit_label(texts, parts[i].unit)) + 1.0F;
  }
  return w;
}

std::optional<fs::AgeText> fit_age_text(const PaneTexts& texts, fs::AgeText age, bool spaced, float width) {
  // Half a unit of slack absorbs small differences: a text 40.4 wide still passes for a width of
  // 40.
  if (width + 0.5F >= measure_age_text(texts, age, spaced)) return age;
  const std::optional<fs::AgeText> shorter = fs::shorter_age_text(age);
  if (shorter && width + 0.5F >= measure_age_text(texts, *shorter, spaced)) return shorter;
  return std::nullopt;
}

float widest_age_width(const PaneTexts& texts, bool spaced) {
  return measure_age_text(texts, fs::AgeText::make(fs::AgeUnit::Hours, 23, 59), spaced);
}

std::uint16_t age_unit_size(float font_size) {
  const float s = std::round(0.87F * font_size);
  // std::clamp would let a NaN through, and converting that to an integer is undefined, so it
  // becomes 1 first. A font size of 14 gives 12.18, rounded to 12.
  return static_cast<std::uint16_t>(std::isnan(s) ? 1.0F : std::clamp(s, 1.0F, 65535.0F));
}

void draw_age_text(gpu::DrawList& list, const PaneTexts& texts, fs::AgeText age, bool spaced, gpu::Color color,
                   std::uint16_t digit_size, float x, float baseline, float alpha) {
  std::array<AgePart, 2> parts{};
  const std::size_t n = age_parts(age, parts);
  const gpu::Color digit_colour = gpu::scale_alpha(color, alpha);
  const gpu::Color unit_colour = gpu::scale_alpha(color, 0.84F * alpha);
  const std::uint16_t unit_size = age_unit_size(texts.font_size);
  for (std::size_t i = 0; i < n; ++i) {
    // `x` is a by-value copy that serves as the running pen position.
    if (i > 0 && spaced) x += 0.28F * texts.font_size;
    if (parts[i].unit == fs::AgeUnit::Now) {
      if (texts.age_now) draw_text_buffer(list, *texts.age_now, digit_colour, digit_size, x, baseline);
      x += width_of(texts.age_now);
      continue;
    }
    std::array<std::uint8_t, 10> digits{};
    const std::size_t k = digits_of(parts[i].count, digits);
    for (std::size_t d = 0; d < k; ++d) {
      const auto& label = texts.digits[digits[d]];
      if (label) draw_text_buffer(list, *label, digit_colour, digit_size, x, baseline);
      x += width_of(label);
    }
    x += 1.0F;
    const auto& unit = unit_label(texts, parts[i].unit);
    if (unit) draw_text_buffer(list, *unit, unit_colour, unit_size, x, baseline);
    x += width_of(unit);
  }
}

}  // namespace quorin::ui
