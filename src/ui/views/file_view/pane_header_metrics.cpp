/*
 * Sums the heights of a pane's header parts. The caller supplies the strip height, 0 for a pane
 * without a strip; the 4 x spacing is not kept in the metrics but read for each sum.
 */
#include "ui/views/file_view/pane_header_metrics.h"

#include "store/settings/look_settings.h"

namespace quorin::ui {

PaneHeaderMetrics pane_header_metrics(float strip_height) {
  return PaneHeaderMetrics{strip_height, toolbar_row_height(), text_line_height()};
}

float pane_header_height(const PaneHeaderMetrics& metrics, bool with_text_line) {
  const float base = metrics.tab_strip + metrics.toolbar_row + 4.0F * store::spacing();
  return with_text_line ? base + metrics.text_line : base;
}

float pane_header_height_full(const PaneHeaderMetrics& metrics) { return pane_header_height(metrics, true); }

}  // namespace quorin::ui
