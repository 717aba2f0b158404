#pragma once

#include <cstdint>
#include <optional>

#include "fs/rows/time_texts.h"
#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/views/shared_labels/shared_labels.h"

namespace quorin::ui {

// Age texts are put together from the window's digit and unit labels, so
// the Age column never shapes text while a frame is drawn. `spaced` puts a
// gap between "3h" and "5m" (every language but Chinese).

float measure_age_text(const SharedLabels& labels, fs::AgeText age, bool spaced);

// What an Age cell shows in its width: the age itself, else its one
// shorter form, else nothing (no age, width 0).
struct FittedAge {
  std::optional<fs::AgeText> age;
  float width = 0;
};
FittedAge fit_age_text(const SharedLabels& labels, fs::AgeText age, bool spaced, float width);

// Draws the text with its left edge at x on baseline y; digits in the
// colour with its alpha times `alpha`, units at 84 % of that.
void paint_age_text(gpu::DrawList& list, const SharedLabels& labels, fs::AgeText age, bool spaced, gpu::Color colour,
                    std::uint16_t digit_size, float x, float y, float alpha);

// The glyph size of the unit labels: 87 % of the UI font size, at least 1.
std::uint16_t age_unit_size(float font_size);

}  // namespace quorin::ui
