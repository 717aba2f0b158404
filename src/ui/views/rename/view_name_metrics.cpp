/*
 * Gathers the size a tab's names are shaped at, using the general label width limit, not a
 * column's width.
 */
#include "ui/views/rename/view_name_metrics.h"

#include "ui/views/file_view/view_metrics.h"
#include "text/shape_text.h"

namespace quorin::ui {

ui::ItemMetrics view_name_metrics(const Tab& tab) {
  return ui::ItemMetrics{
      .font_size = ui::zoomed_font_size(tab), .line_height = ui::item_size(tab), .max_width = text::LABEL_WIDTH_LIMIT};
}

}  // namespace quorin::ui
