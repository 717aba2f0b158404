/*
 * Measures item names through the window's shaper and switches a column between its fitted width
 * and the one before, keeping a single undo record in the tab.
 */
#include "ui/views/columns/columns_grip_fit.h"

#include <cmath>

#include "ui/views/file_view/view_metrics.h"
#include "fs/tabs/column_view.h"
#include "text/text_layout.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/column_widths.h"

namespace quorin::ui {

MeasureName item_name_measure(const Tab& tab, const ui::TabContext& ctx) {
  const ui::ItemMetrics metrics{.font_size = ui::zoomed_font_size(tab), .line_height = ui::item_size(tab),
                                .max_width = 4096.0F};
  // The shaper is captured by value, so the returned measure does not refer to ctx.
  return [shape = ctx.shape_item_label, metrics](std::string_view name) -> std::optional<float> {
    if (!shape) return std::nullopt;
    const auto layout = shape(name, metrics);
    if (!layout) return std::nullopt;
    return text::text_width(*layout);
  };
}

bool fit_or_restore_column(Tab& tab, std::size_t column, const MeasureName& measure) {
  if (column >= tab.column_paths.size()) return false;
  const std::optional<float> natural = fit_column_width(tab, measure, column);
  if (!natural) return false;
  // Growing comes first, because the reference taken next would dangle after a resize.
  if (tab.column_widths.size() <= column) tab.column_widths.resize(column + 1, ui::ColumnWidth{ui::kNewColumnWidth});
  float& width = tab.column_widths[column].width;
  const std::optional<ui::ColumnFitUndo>& undo = tab.column_fit_undo;
  // At 220 with a fit of 180, the first press records 220 and sets 180; the second restores 220.
  if (std::fabs(width - *natural) <= 0.5F && undo && undo->column == column &&
      undo->folder == tab.column_paths[column]) {
    // undo refers to the tab's own record, so the width is read before the reset.
    width = undo->width;
    tab.column_fit_undo.reset();
    return true;
  }
  tab.column_fit_undo = ui::ColumnFitUndo{.column = column, .folder = tab.column_paths[column], .width = width};
  width = *natural;
  return true;
}

}  // namespace quorin::ui
