#pragma once

#include <cstdint>
#include <optional>

#include "fs/rows/time_texts.h"
#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/panes/pane_texts.h"

namespace quorin::ui {

// Age texts are put together from pre-shaped digit and unit labels, so the
// Age column never shapes text while a frame is drawn. `spaced` puts a gap
// between "3h" and "5m" (every language but Chinese).

float measure_age_text(const PaneTexts& texts, fs::AgeText age, bool spaced);

// The text to show in `width`: the age itself, else its one shorter form,
// else none.
std::optional<fs::AgeText> fit_age_text(const PaneTexts& texts, fs::AgeText age, bool spaced, float width);

// The text measured for the widest age the column must hold, "23h 59m".
float widest_age_width(const PaneTexts& texts, bool spaced);

// Draws the text with its left edge at x; units at 84 % of the alpha.
void draw_age_text(gpu::DrawList& list, const PaneTexts& texts, fs::AgeText age, bool spaced, gpu::Color color,
                   std::uint16_t digit_size, float x, float baseline, float alpha);

// The glyph size of the unit labels: 87 % of the UI font size.
std::uint16_t age_unit_size(float font_size);

}  // namespace quorin::ui
