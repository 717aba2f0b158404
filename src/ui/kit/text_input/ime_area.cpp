/*
 * Turns a caret position inside a text input into the rectangle beside which the input method
 * shows its candidates. Field functions build a span from their own box, and the caret is clamped
 * to that span; the terminal uses its cell directly. The results stay in logical pixels until the
 * physical conversion scales and rounds them.
 */
#include "ui/kit/text_input/ime_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorin::ui {
namespace {

// The caret's column at the caret, never past the span's end.
float caret_x(CaretSpan span, float caret) {
  return std::min(span.start + std::max(caret, 0.0F), span.start + span.limit);
}

// The range checks come before the cast, because casting an out-of-range double to an integer is
// undefined. Working in double keeps the 32-bit limits exact, which float cannot.
template <class Int>
Int rounded(float value, Int low) {
  const double r = std::round(static_cast<double>(value));  // halves away from zero
  const double high = static_cast<double>(std::numeric_limits<Int>::max());
  if (!(r >= static_cast<double>(low))) return low;  // also NaN
  return r > high ? std::numeric_limits<Int>::max() : static_cast<Int>(r);
}

}  // namespace

Rect caret_ime_area(CaretSpan span, float caret, float box_top, float box_height) {
  return Rect{caret_x(span, caret), box_top + 4.0F, 2.0F, std::max(box_height - 8.0F, 1.0F)};
}

// With x 100, width 200 and inset 8, the span runs from 108 to 292, so a caret of 250 stops at
// 292.
Rect inset_field_ime_area(const Rect& box, float inset, float caret) {
  return caret_ime_area({box.x + inset, std::max(box.width - 2.0F * inset, 0.0F)}, caret, box.y, box.height);
}

Rect menu_search_ime_area(const Rect& panel, float caret) {
  return Rect{caret_x({panel.x + 10.0F, std::max(panel.width - 20.0F, 0.0F)}, caret), panel.y + 4.0F, 2.0F, 22.0F};
}

Rect palette_query_ime_area(const std::optional<Rect>& query_row, CaretSpan fallback_span, float palette_top,
                            float caret) {
  if (query_row) {
    return caret_ime_area({query_row->x + 28.0F, query_row->width}, caret, query_row->y, query_row->height);
  }
  return Rect{caret_x(fallback_span, caret), palette_top + 6.0F, 2.0F, 40.0F};
}

Rect tag_editor_ime_area(const Rect& box, float label_width, float caret) {
  // A label 20 px wide starts the text at box.x + 30 and leaves 85 - 20 - 3 - 6 = 56 px; a label
  // of 76 px or more leaves none.
  const CaretSpan span{box.x + 7.0F + label_width + 3.0F, std::max(85.0F - label_width - 3.0F - 6.0F, 0.0F)};
  return caret_ime_area(span, caret, box.y, box.height);
}

Rect sidebar_filter_ime_area(const Rect& box, float text_x, float caret) {
  return caret_ime_area({text_x, std::max(box.width - 8.0F - 50.0F, 0.0F)}, caret, box.y, box.height);
}

Rect find_bar_ime_area(const Rect& query_box, CaretSpan span, float caret) {
  return Rect{caret_x(span, caret), query_box.y + 2.0F, 1.5F, query_box.height - 4.0F};
}

Rect terminal_ime_area(float grid_x, float grid_y, float cell_width, float cell_height, std::uint32_t column,
                       std::uint32_t row) {
  return Rect{grid_x + static_cast<float>(column) * cell_width, grid_y + static_cast<float>(row) * cell_height,
              cell_width, cell_height};
}

PhysicalImeArea to_physical_ime_area(const Rect& area, float scale) {
  constexpr auto kMinInt = std::numeric_limits<std::int32_t>::min();
  // At scale 1.5 an x of -3 becomes -4.5 and rounds to -5.
  return PhysicalImeArea{.x = rounded<std::int32_t>(area.x * scale, kMinInt),
                         .y = rounded<std::int32_t>(area.y * scale, kMinInt),
                         .width = rounded<std::uint32_t>(area.width * scale, 1U),
                         .height = rounded<std::uint32_t>(area.height * scale, 1U)};
}

}  // namespace quorin::ui
