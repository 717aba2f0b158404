#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/kit/paint/tag_dots.h"

namespace quorin::ui {

// The colours of file rows for one frame; an unfocused pane shows its
// target and selection at 0.45 of their alpha.
struct RowColours {
  gpu::Color stripe;
  gpu::Color cursor;
  gpu::Color target;
  gpu::Color target_cursor;
  gpu::Color selected;
  gpu::Color folder_name;
  gpu::Color file_name;
  gpu::Color detail;
};
RowColours row_colours(bool focused);

// The stroke of row marks at the current UI font size.
float mark_stroke();
// The width the archive mark takes (its room in a row is this + 6).
float archive_mark_width();
// The room a row keeps after its name for the archive mark: the mark's
// width + 6 when it shows one, else 0.
float archive_mark_room(bool shown);
// The archive mark of a row that opens as an archive: a right chevron in a
// box that starts at x, centred on centre_y.
void draw_archive_mark(gpu::DrawList& list, gpu::Color color, float x, float centre_y);

// Where a name and the marks after it go in a row: the room the name keeps
// once the tag dots and the archive mark have theirs, and, the name drawn,
// where the dots and the mark start. Painters and hit tests both take it
// from here.
struct NameMarks {
  float name_room = 0;
  float dots_x = 0;
  float mark_x = 0;
};
NameMarks name_marks(float name_x, float room, float name_width, std::size_t dots, bool archive);
// Whether x lies on the browse-archive chip that starts at mark_x, or
// within 4 px of it.
bool archive_chip_contains(float mark_x, float x);

// The badge a collapsed folder shows when items below it are selected: a
// check mark and the count on an accent pill. Its width for a count drawn
// `digits_width` wide, and the badge drawn with its right edge at `right`,
// centred in a row of `height` at y.
float selected_count_badge_width(float digits_width);
void draw_selected_count_badge(gpu::DrawList& list, std::string_view count, const DigitLabels& digits,
                               const text::TextLayout& slash, std::uint16_t glyph_size, float right, float y,
                               float height);

// A 14-px box centred in a row of `height` at x.
void draw_check_box(gpu::DrawList& list, bool checked, float x, float y, float height);
// 0 unchecked, 1 partial, 2 checked.
void draw_tri_check_box(gpu::DrawList& list, std::uint8_t state, float x, float y, float height);
// Chevron `kind` (6 down, 7 right) centred at (x + 6, y + height / 2).
void draw_disclosure(gpu::DrawList& list, std::uint8_t kind, gpu::Color color, float x, float y, float height);
// Arrow `kind` (up or down) centred 9 px left of `right_x`.
void draw_sort_arrow(gpu::DrawList& list, std::uint8_t kind, gpu::Color color, float right_x, float center_y);
// A 3-px track with the used fraction over it.
void draw_usage_bar(gpu::DrawList& list, float x, float y, float width, float fraction);

}  // namespace quorin::ui
