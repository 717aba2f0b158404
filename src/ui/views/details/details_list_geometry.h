#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/details/row_decorations.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// Where the details view of a pane lies, pane-local: the column header
// row, the list below it and the columns. The painter and the press code
// both take it from here.
struct DetailsListGeometry {
  float header_top = 0;     // the column header row
  float header_height = 0;  // one text line
  float list_top = 0;       // the first row's top at scroll 0
  float area_height = 0;    // the pane's height
  float bottom_reserve = 0; // the toolbar band at the pane's bottom
  float row_height = 0;
  DetailColumnLayout columns;
};
DetailsListGeometry details_list_geometry(const Pane& pane, float pane_width, float pane_height);

// What lies under a point of a list.
enum class RowHitKind : std::uint8_t { GroupHeader = 0, Item = 1, Nothing = 2 };
struct RowHit {
  RowHitKind kind = RowHitKind::Nothing;
  std::size_t index = 0;
  bool operator==(const RowHit&) const = default;
};
// The row under pane-local y: nothing below the list area less its bottom
// reserve, above the content, or past the last row.
RowHit list_row_at(const Tab& tab, const DetailsListGeometry& geometry, float y);

// The part of a details row under x, measured from the row's left edge
// after the view margin: 0 the check box, 1 the tree expander, 2 elsewhere.
inline constexpr std::uint8_t kRowPartCheckBox = 0;
inline constexpr std::uint8_t kRowPartExpander = 1;
inline constexpr std::uint8_t kRowPartElsewhere = 2;
std::uint8_t details_row_part(std::uint32_t depth, bool expandable, float x);

// Whether x (from the view's left edge) lies on blank space of the row:
// right of the name text, or away from a cell's text by 8 px or more. A
// row past the end, or not shaped yet, is never blank.
bool row_blank_part(const Tab& tab, std::size_t row, const DetailColumnLayout& layout, float x);

// The name of a details row and the marks after it, x measured from the
// name cell's left edge: the name starts past the indent, the 16-px
// expander gap and the 26-px icon, and shares the cell's room with its tag
// dots and archive mark.
NameMarks details_name_marks(std::uint32_t depth, float name_column_width, float name_width, std::size_t dots,
                             bool archive);
// Whether x (from the view's left edge) lies on the browse-archive chip
// after the name of row `row`; never for a row that cannot be browsed as
// an archive or is not shaped yet.
bool archive_chip_hit(const Tab& tab, std::size_t row, const DetailColumnLayout& layout, float x);

// The statistics column (Folders, Files or Size) under x (from the view's
// left edge), if any.
std::optional<ColumnKind> stats_column_at(const DetailColumnLayout& layout, float x);

}  // namespace quorin::ui
