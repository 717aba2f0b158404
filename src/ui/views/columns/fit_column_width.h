#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// At most this many entries of a column are measured when fitting it.
inline constexpr std::size_t kColumnFitEntries = 4096;

// One entry of a column as the row painter lays it out.
struct ColumnFitEntry {
  float name_width = 0.0F;
  bool folder = false;
  std::size_t tag_count = 0;
  bool archive = false;
};
// One group header of a column.
struct ColumnFitGroup {
  float title_width = 0.0F;
  float count_width = 0.0F;
};

// The width that shows the widest of the first 4096 entries and every group
// header whole, divided by the view's zoom factor (at least 0.01) and kept
// within 100..600; none for a column with neither.
std::optional<float> fitted_column_width(std::span<const ColumnFitEntry> entries,
                                         std::span<const ColumnFitGroup> groups, float zoom, float mark_width);

// The name width of an entry name at the view's item size; none when it
// cannot be measured.
using MeasureName = std::function<std::optional<float>(std::string_view name)>;

// Fits column `column` of the tab's column stack over the entries the
// columns view lists for it.
std::optional<float> fit_column_width(const Tab& tab, const MeasureName& measure, std::size_t column);

}  // namespace quorin::ui
