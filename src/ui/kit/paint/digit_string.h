#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "text/text_layout.h"

namespace quorin::ui {

using DigitLabels = std::array<text::TextLayout, 10>;

// Numbers are drawn from pre-shaped labels so a changing number needs no
// shaping: each digit from its label, "/" from the slash label, every other
// character (separators such as ",") skipped. Labels sit left to right,
// each advancing by its width.
float digit_string_width(std::string_view number, const DigitLabels& digits, const text::TextLayout& slash);

// Draws the number with its left edge at x on baseline y; returns the x
// after it.
float paint_digit_string(gpu::DrawList& list, std::string_view number, const DigitLabels& digits,
                         const text::TextLayout& slash, gpu::Color colour, std::uint16_t glyph_size, float x, float y);

// The widest of the ten digit labels: the cell every digit of a column of
// numbers takes, so the numbers line up.
float widest_digit_width(const DigitLabels& digits);

// The number of decimal digits of `number`, at least 1.
std::uint32_t decimal_digits(std::uint64_t number);

// Draws `number` right-aligned so its last cell ends at `right`, one digit
// per cell of `cell_width`, each glyph centred in its cell, on baseline y.
void paint_digit_cells(gpu::DrawList& list, std::uint64_t number, const DigitLabels& digits, float cell_width,
                       gpu::Color colour, std::uint16_t glyph_size, float right, float y);

}  // namespace quorin::ui
