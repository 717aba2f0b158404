#include "ui/views/rename/view_name_metrics.h"

#include "fs/layouts/view_metrics.h"
#include "text/shape_text.h"

namespace quorin::ui {

fs::ItemMetrics view_name_metrics(const Tab& tab) {
  return fs::ItemMetrics{
      .font_size = fs::zoomed_font_size(tab), .line_height = fs::item_size(tab), .max_width = text::LABEL_WIDTH_LIMIT};
}

}  // namespace quorin::ui
