/*
 * Shares the width of a details view between the name column and the shown detail columns. Both
 * entry points compute one factor, room divided by the total of the starting widths, and apply it
 * to each shown column with a floor. The name column is settled last and takes what remains.
 */
#include "ui/views/details/fit_detail_columns.h"

#include <algorithm>
#include <vector>

#include "store/settings/look_settings.h"

namespace quorin::ui {

namespace {

constexpr float kNominalNameWidth = 280.0F;
constexpr float kColumnGap = 12.0F;

std::vector<ColumnKind> shown_kinds(const store::ColumnSet& set) {
  std::vector<ColumnKind> shown;
  for (const ColumnKind kind : set.order) {
    if (column_shown(set, kind)) shown.push_back(kind);
  }
  return shown;
}

// The room the name column and the shown columns share.
float room_for(std::size_t shown, float available_width) {
  // With three columns shown, spacing 1 and 800 px available, the room is 800 - 24 - 36 = 740. In
  // a narrow view it can be negative.
  return available_width - 24.0F * store::spacing() - kColumnGap * static_cast<float>(shown);
}

DetailColumnWidths default_detail_widths() {
  DetailColumnWidths widths;
  for (std::size_t k = 0; k < store::kColumnKindCount; ++k) widths.stored[k] = store::kDefaultColumnWidths[k];
  return widths;
}

}  // namespace

FittedDetailColumns fit_detail_columns(const store::ColumnSet& set, float available_width) {
  const std::vector<ColumnKind> shown = shown_kinds(set);
  const float room = room_for(shown.size(), available_width);
  float total = kNominalNameWidth;
  for (const ColumnKind kind : shown) total += store::default_column_width(kind);
  const float scale = room / total;
  FittedDetailColumns fitted{0.0F, default_detail_widths()};
  float sum = 0.0F;
  for (const ColumnKind kind : shown) {
    // The sum is taken after the floor, so what a raised column gains comes out of the name
    // column. A negative scale also ends at the floor.
    const float w = std::max(store::default_column_width(kind) * scale, kMinimumDetailColumn);
    fitted.widths.stored[static_cast<std::size_t>(kind)] = w;
    sum += w;
  }
  fitted.name_width = std::max(room - sum, kMinimumNameColumn);
  return fitted;
}

FittedDetailColumns rescale_detail_columns(const store::ColumnSet& set, const DetailColumnWidths& widths,
                                           float name_width, float available_width) {
  const std::vector<ColumnKind> shown = shown_kinds(set);
  float total = std::max(name_width, 0.0F);
  for (const ColumnKind kind : shown) total += detail_column_width(widths, kind);
  // The negated tests send NaN widths to the fresh fit too, and keep the division below away from
  // a zero total.
  if (!(name_width > 0.0F) || !(total > 0.0F)) return fit_detail_columns(set, available_width);
  const float room = std::max(0.0F, room_for(shown.size(), available_width));
  // A name of 200 and two columns of 100 in a room of 600 give a factor of 1.5: columns of 150 and
  // a name of 300.
  const float factor = room / total;
  FittedDetailColumns scaled{0.0F, widths};
  float sum = 0.0F;
  for (const ColumnKind kind : shown) {
    const float w = std::max(kMinimumDetailColumn, detail_column_width(widths, kind) * factor);
    set_detail_column_width(scaled.widths, kind, w);
    sum += w;
  }
  scaled.name_width = std::max(kMinimumNameColumn, room - sum);
  return scaled;
}

}  // namespace quorin::ui
