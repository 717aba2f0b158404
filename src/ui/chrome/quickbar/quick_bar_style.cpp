/*
 * Derives the quick bar's row count, scales and heights from its settings and from the UI font
 * size and spacing. The settings become a QuickBarStyle first, and the height functions work from
 * that style and a set of metrics. The overloads without parameters read the process-wide values
 * and pass them on.
 */
#include "ui/chrome/quickbar/quick_bar_style.h"

#include <algorithm>
#include <cmath>

#include "store/settings/look_settings.h"

namespace quorin::ui {

namespace {

// A level past the end of the table uses its last entry. The entries are percentages, so 150
// becomes 1.5.
float level_scale(std::uint8_t level) {
  const std::size_t i = std::min<std::size_t>(level, store::kQuickBarScales.size() - 1);
  return static_cast<float>(store::kQuickBarScales[i]) / 100.0F;
}

// A row grows past its base height only for scales above 100 %.
float scaled_row_height(float base, float scale, const QuickBarMetrics& m) {
  if (scale <= 1.0F) return base;
  // With font 14 and spacing 1 the first row's base is 30, and scale 1.5 gives 8 + 33 = 41. With
  // font 30 the base of 46 is larger and stays.
  return std::max(base, std::ceil(8.0F * m.spacing + 22.0F * scale));
}

}  // namespace

QuickBarMetrics current_quick_bar_metrics() { return QuickBarMetrics{store::font_size(), store::spacing()}; }

QuickBarStyle quick_bar_style_of(const store::QuickBarSettings& settings) {
  QuickBarStyle style;
  style.rows = static_cast<std::uint8_t>(store::quickbar_row_count(settings.layout, settings.tools, settings.favorites));
  // A hidden group's scale stays unset, which is how first_row_scale tells which groups are there.
  if (settings.tools) style.tools_scale = level_scale(settings.tools_scale);
  if (settings.favorites) style.favorites_scale = level_scale(settings.favorites_scale);
  return style;
}

QuickBarStyle quick_bar_style() { return quick_bar_style_of(store::quick_bar_settings()); }

float first_row_scale(const QuickBarStyle& style) {
  if (style.rows == 0) return 1.0F;
  // With two rows the first holds only the tools. A shared row has to fit the larger of the two
  // scales.
  if (style.rows == 2) return style.tools_scale.value_or(1.0F);
  if (style.tools_scale && style.favorites_scale) return std::max(*style.tools_scale, *style.favorites_scale);
  return style.tools_scale.value_or(style.favorites_scale.value_or(1.0F));
}

float first_row_height(const QuickBarStyle& style, const QuickBarMetrics& m) {
  return scaled_row_height(m.font + 16.0F * m.spacing, first_row_scale(style), m);
}

float second_row_height(const QuickBarStyle& style, const QuickBarMetrics& m) {
  return scaled_row_height(m.font + 14.0F * m.spacing, style.favorites_scale.value_or(1.0F), m);
}

float quick_bar_height(const QuickBarStyle& style, const QuickBarMetrics& m) {
  if (style.rows == 0) return 0.0F;
  const float first = first_row_height(style, m);
  // With font 14, spacing 1 and scale 1, one row is 30 high and two rows are 30 + 28 = 58.
  return style.rows == 1 ? first : first + second_row_height(style, m);
}

float quick_bar_row_height(const QuickBarStyle& style, const QuickBarMetrics& m) {
  if (style.rows == 0) return m.font + 16.0F * m.spacing;
  return first_row_height(style, m);
}

float quick_bar_row_height() { return quick_bar_row_height(quick_bar_style(), current_quick_bar_metrics()); }

}  // namespace quorin::ui
