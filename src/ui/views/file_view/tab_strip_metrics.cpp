/*
 * Computes heights from the font size and spacing settings at each call; font size 14 with spacing
 * 1 gives a strip height of 30.
 */
#include "ui/views/file_view/tab_strip_metrics.h"

#include "store/settings/look_settings.h"

namespace quorin::ui {

TabStripMetrics tab_strip_metrics() {
  const float font = store::font_size();
  return TabStripMetrics{.height = font + 16.0F * store::spacing(), .font_size = font};
}

float toolbar_row_height() { return store::font_size() + 14.0F * store::spacing(); }

float text_line_height() { return store::font_size() + 8.0F * store::spacing(); }

}  // namespace quorin::ui
