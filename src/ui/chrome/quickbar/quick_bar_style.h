#pragma once

#include <cstdint>

#include "store/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar.h"

namespace quorin::ui {

// The UI font size F and the spacing factor S the bar's sizes derive from.
struct QuickBarMetrics {
  float font = 14.0F;
  float spacing = 1.0F;
};

// The process-wide font size and spacing.
QuickBarMetrics current_quick_bar_metrics();

// The style the settings ask for.
QuickBarStyle quick_bar_style_of(const store::QuickBarSettings& settings);
// The style of the current quick-bar settings.
QuickBarStyle quick_bar_style();

float first_row_scale(const QuickBarStyle& style);
float first_row_height(const QuickBarStyle& style, const QuickBarMetrics& m);
float second_row_height(const QuickBarStyle& style, const QuickBarMetrics& m);
// 0 when hidden, else the heights of its rows.
float quick_bar_height(const QuickBarStyle& style, const QuickBarMetrics& m);
// The first row's height while the bar is shown, else the tab strip's, so
// that other painters line up with the top band.
float quick_bar_row_height(const QuickBarStyle& style, const QuickBarMetrics& m);
float quick_bar_row_height();

// Height of one pop-up row: a text line.
inline float quick_bar_popup_row_height(const QuickBarMetrics& m) { return m.font + 8.0F * m.spacing; }

}  // namespace quorin::ui
