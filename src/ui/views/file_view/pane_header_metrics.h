#pragma once

namespace quorin::ui {

// The heights every pane painter and hit test shares.
struct PaneHeaderMetrics {
  float tab_strip = 0;    // the pane's strip height
  float toolbar_row = 0;  // UI font size + 14 x spacing
  float text_line = 0;    // UI font size + 8 x spacing
};

PaneHeaderMetrics pane_header_metrics(float strip_height);

// Tab strip + toolbar row + 4 x spacing, plus a text line when asked (the
// column header row of the details view).
float pane_header_height(const PaneHeaderMetrics& metrics, bool with_text_line);
float pane_header_height_full(const PaneHeaderMetrics& metrics);

}  // namespace quorin::ui
