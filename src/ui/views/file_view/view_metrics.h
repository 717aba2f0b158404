#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <vector>

#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Every view sizes its rows and cells from the UI font size, the spacing
// factor and the tab's own zoom: the percentage of its view's zoom slot for
// the details and columns views, the icon size levels for the icons view.

// A view's zoom: the slot's percentage and the factor it scales by.
struct ViewZoom {
  std::uint16_t percent = 100;
  float factor = 1.0F;
  bool operator==(const ViewZoom&) const = default;
};
// The details view zooms by the list slot, the columns view by the columns
// slot; the icons and gallery views are not zoomed here (factor 1).
ViewZoom zoom_percent(const Tab& tab);

// round(font size × zoom factor), halves away from zero, at least 5 px.
float zoomed_font_size(const Tab& tab);
// The height of a list row: the zoomed font size + 8 × spacing × zoom.
float item_size(const Tab& tab);

// The size levels the zoom steps of a view go through: the icon sizes for
// the icons view, the percentages of its own kind for the others; a lone
// 100 when none are configured.
std::vector<std::uint16_t> size_levels_for_view(fs::ViewMode mode);

// The size class (0..3) of the icon level at an index (clamped into the
// list), over the configured sizes or over a given list.
std::uint8_t icon_level_class(std::size_t index);
std::uint8_t icon_level_class_of(std::span<const std::uint16_t> levels, std::size_t index);
// The index of the configured icon size nearest to a size in pixels (the
// first of equally near ones).
std::size_t nearest_icon_level(std::uint32_t pixels);
// The level's size as a percentage of the first level of its class (of the
// level nearest the class's base size when no level has that class),
// rounded half away from zero.
std::uint32_t icon_level_class_percent(std::size_t index);

// The zoom the view button tells beside the view's name: the percentage
// followed by "%" (the icons view: its level's percentage of its class's
// base size); none at 100 %.
std::optional<std::string> view_zoom_text(const Tab& tab);

// Icon levels of this size or less show list rows rather than icon cells.
inline constexpr std::uint16_t kLargestListLevel = 23;
// The index of the first level above 23 px; the list's length when none.
std::size_t first_large_icon_level(std::span<const std::uint16_t> levels);

// One cell of the icons grid at an animated (fractional) level. Levels
// below the first icon size above 23 px draw list-like rows without icons.
struct IconCellMetrics {
  float cell_width = 0.0F;
  float cell_height = 0.0F;
  float icon_size = 0.0F;
  bool shows_icon = false;
  bool operator==(const IconCellMetrics&) const = default;
};
IconCellMetrics icon_cell_metrics(float level);
// The same over a given list of icon sizes, font size and spacing factor.
IconCellMetrics icon_cell_metrics_of(std::span<const std::uint16_t> levels, float level, float font_size,
                                     float spacing);

}  // namespace quorin::ui
