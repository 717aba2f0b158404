#pragma once

#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where the input method's candidate window goes for each text input, in
// logical window pixels. The boxes come from the owners' own layouts; the
// offsets and limits here are the input method's. `caret` is the caret's x
// within the field's text less the field's scroll (below 0 counts as 0).

// Where a field's text starts and how far its caret may stand from there.
struct CaretSpan {
  float start = 0.0F;
  float limit = 0.0F;
};

// The caret rule most fields use: a column 2 px wide at the caret, kept
// within the span, 4 px below the box top and 8 px shorter than the box (at
// least 1 px).
Rect caret_ime_area(CaretSpan span, float caret, float box_top, float box_height);

// A text inset by `inset` on both sides of its box (the dialogs' fields 8,
// the sidebar's inline input 6, a box whose text fills it 0).
Rect inset_field_ime_area(const Rect& box, float inset, float caret);
// The context menu's type-to-search row in its panel: a fixed 22 px high.
Rect menu_search_ime_area(const Rect& panel, float caret);
// The palette's query row; when the row is not laid out, the query's span
// below the palette's top.
Rect palette_query_ime_area(const std::optional<Rect>& query_row, CaretSpan fallback_span, float palette_top,
                            float caret);
// The tag editor's name field, which follows its label of `label_width`.
Rect tag_editor_ime_area(const Rect& box, float label_width, float caret);
// The sidebar's search field, whose text starts at `text_x` and leaves
// room for its clear button.
Rect sidebar_filter_ime_area(const Rect& box, float text_x, float caret);
// The find bar's query box (in window pixels): a thinner column closer to
// the box's edges, with no lower bound on its height.
Rect find_bar_ime_area(const Rect& query_box, CaretSpan span, float caret);
// The terminal's cursor cell.
Rect terminal_ime_area(float grid_x, float grid_y, float cell_width, float cell_height, std::uint32_t column,
                       std::uint32_t row);

// An area as the windowing layer takes it: physical pixels, each value
// rounded half away from zero, width and height at least 1.
struct PhysicalImeArea {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  bool operator==(const PhysicalImeArea&) const = default;
};
PhysicalImeArea to_physical_ime_area(const Rect& area, float scale);

}  // namespace quorin::ui
