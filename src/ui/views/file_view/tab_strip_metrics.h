#pragma once

namespace quorin::ui {

// The height of a pane's tab strip (UI font size + 16 x spacing) and the
// font size its titles use, from the current UI metric settings.
struct TabStripMetrics {
  float height = 0.0F;
  float font_size = 0.0F;
};
TabStripMetrics tab_strip_metrics();

// The toolbar row (font size + 14 x spacing) and a text line (font size +
// 8 x spacing) at the current UI metric settings.
float toolbar_row_height();
float text_line_height();

}  // namespace quorin::ui
