/*
 * Works out how wide a details column must be to show its content, and stores that width on the
 * pane. The header and the shaped text of the leading rows are measured, the larger wins, and the
 * result is held between the column's minimum and the list's room. The measuring reads the tab's
 * row cache, so rows have to be shaped before they are measured.
 */
#include "ui/views/details/fit_detail_column.h"

#include <algorithm>
#include <cmath>

#include "store/settings/look_settings.h"
#include "text/text_layout.h"
#include "ui/kit/paint/label_text.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/details/columns_in_view.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/details/details_view.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/file_view/shaped_row.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

constexpr std::size_t kMeasuredRows = 4096;
constexpr float kSortArrow = 14.0F;

bool is_name(std::uint8_t column) { return column == kNameColumnEdge; }

// The arrow's room is added only while the tab sorts by this column: a name label 50 wide needs
// 92, or 106 with the arrow.
float header_width(const Tab& tab, const SharedLabels& labels, std::uint8_t column) {
  if (is_name(column)) {
    return text::text_width(labels.name_header) + 42.0F + (tab.sort_key == fs::SortKey::Name ? kSortArrow : 0.0F);
  }
  const auto kind = static_cast<ColumnKind>(column);
  const float label = text::text_width(column_label(labels.column_labels, location_class(tab.location), kind));
  // When no detail column matches the sort key the optional is empty and equals no kind, so no
  // arrow room is added.
  return label + 4.0F + (sort_column(tab.sort_key) == kind ? kSortArrow : 0.0F);
}

// The widest content of the column over the measured rows.
float content_width(const Tab& tab, std::uint8_t column, std::size_t rows) {
  const bool this_pc = tab.location.empty();
  float widest = 0.0F;
  for (std::size_t r = 0; r < rows; ++r) {
    const std::uint32_t entry = tab.rows[r].entry;
    // The cache is indexed by entry, not by row position. An entry past its end or not shaped yet
    // is skipped and does not affect the width.
    const ui::ShapedRow* shaped = entry < tab.row_cache.size() ? tab.row_cache[entry].get() : nullptr;
    if (shaped == nullptr) continue;
    float width = 0.0F;
    if (is_name(column)) {
      width = label_width(shaped->name);
      if (shaped->second) width = std::max(width, label_width(*shaped->second));
      // Nested rows start further right, so depth counts towards the width: at depth 2 a name 100
      // wide needs 100 + 32 + 42 = 174.
      width += 16.0F * static_cast<float>(tab.rows[r].depth) + 42.0F;
    } else {
      const auto kind = static_cast<ColumnKind>(column);
      width = label_width(shaped->cells[static_cast<std::size_t>(kind)]);
      const bool right_aligned = kind == ColumnKind::Folders || kind == ColumnKind::Files || kind == ColumnKind::Size;
      if (!right_aligned || this_pc) width += 4.0F;
    }
    widest = std::max(widest, width);
  }
  return widest;
}

}  // namespace

float fitted_column_width(Tab& tab, const ui::TabContext& ctx, const SharedLabels& labels,
                          std::uint8_t column, float list_width) {
  const float header = header_width(tab, labels, column);
  if (!is_name(column) && static_cast<ColumnKind>(column) == ColumnKind::Age) {
    const float label = text::text_width(column_label(labels.column_labels, location_class(tab.location), ColumnKind::Age));
    // The upper bound is raised to the minimum because std::clamp requires low <= high. A label 30
    // wide gives 47 unsorted and 49 with the arrow.
    return std::clamp(std::max(label + 16.0F, header) + 1.0F, kMinimumDetailColumn, std::max(list_width, kMinimumDetailColumn));
  }
  const std::size_t rows = std::min(tab.rows.size(), kMeasuredRows);
  ui::ensure_rows_shaped(tab, ctx, 0, rows);
  const float widest = std::max(header, content_width(tab, column, rows)) + 1.0F;
  const float minimum = is_name(column) ? kMinimumNameColumn : kMinimumDetailColumn;
  const float maximum = list_width - 24.0F * store::spacing() - 12.0F;
  // The minimum is applied last, so it wins in a narrow list: at spacing 1 and width 60 the
  // maximum is 24, yet the name column gets 50.
  return std::max(minimum, std::min(widest, maximum));
}

bool fit_detail_column(Pane& pane, const ui::TabContext& ctx, const SharedLabels& labels, std::uint8_t column,
                       float list_width) {
  if (pane.tabs.empty()) return false;
  const float width = fitted_column_width(active_tab(pane), ctx, labels, column, list_width);
  const ColumnsInView in_view = columns_in_view(pane, list_width);
  const float current = is_name(column) ? in_view.name_width
                                        : detail_column_width(pane.column_widths, static_cast<ColumnKind>(column));
  // Written as a negated comparison so that a NaN difference also counts as no change.
  if (!(std::fabs(width - current) >= 0.5F)) return false;
  if (is_name(column)) {
    // The columns that give way to the name keep lending it their room.
    pane.name_column_width = std::max(width - in_view.room_given, kMinimumNameColumn);
  } else {
    set_detail_column_width(pane.column_widths, static_cast<ColumnKind>(column), width);
  }
  return true;
}

}  // namespace quorin::ui
