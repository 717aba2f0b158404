#include "ui/views/details/column_resize.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "store/settings/look_settings.h"
#include "ui/views/details/columns_in_view.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/details/details_view.h"

namespace quorin::ui {

namespace {


struct RightColumn {
  ColumnKind kind;
  float start = 0.0F;
  float width = 0.0F;
};

// Spreads `over` px over the columns in proportion to their press widths:
// taken from them when positive (only from those above the minimum), given
// to them when negative. A few passes let columns that hit the minimum pass
// their share on.
void spread(std::vector<RightColumn>& right, float over) {
  for (int pass = 0; pass < 6 && std::fabs(over) >= 0.5F; ++pass) {
    float weight = 0.0F;
    for (const RightColumn& c : right) {
      if (over <= 0.0F || c.width > kMinimumDetailColumn + 0.001F) weight += c.start;
    }
    if (!(weight > 0.0F)) return;
    float moved = 0.0F;
    for (RightColumn& c : right) {
      if (over > 0.0F && !(c.width > kMinimumDetailColumn + 0.001F)) continue;
      const float old = c.width;
      c.width = std::max(kMinimumDetailColumn, c.width - over * c.start / weight);
      moved += old - c.width;
    }
    over -= moved;
    if (std::fabs(moved) < 0.001F) return;
  }
}

// Stores a width that moved by half a pixel or more. The name column is
// laid out with the room of the columns that give way to it, which its
// stored width leaves out.
bool store_width(Pane& pane, std::uint8_t column, float width, float room_given) {
  if (column == kNameColumnEdge) {
    const float stored = std::max(width - room_given, kMinimumNameColumn);
    if (!(std::fabs(stored - pane.name_column_width) >= 0.5F)) return false;
    pane.name_column_width = stored;
    return true;
  }
  const auto kind = static_cast<ColumnKind>(column);
  if (!(std::fabs(width - detail_column_width(pane.column_widths, kind)) >= 0.5F)) return false;
  set_detail_column_width(pane.column_widths, kind, width);
  return true;
}

}  // namespace

bool drag_column_resize(Pane& pane, const capture::ColumnResize& resize, float x) {
  const bool name = resize.column == kNameColumnEdge;
  const auto start_of = [&](ColumnKind kind) { return resize.widths_at_press[static_cast<std::size_t>(kind)]; };
  const ColumnsInView in_view = columns_in_view(pane, pane.columns_width);
  std::vector<ColumnKind> shown;
  for (const ColumnKind kind : in_view.set.order) {
    if (column_shown(in_view.set, kind)) shown.push_back(kind);
  }
  auto first_right = shown.begin();
  if (!name) {
    const auto at = std::find(shown.begin(), shown.end(), static_cast<ColumnKind>(resize.column));
    if (at == shown.end()) return false;
    first_right = at + 1;
  }
  std::vector<RightColumn> right;
  float shrinkable = 0.0F;
  float right_total = 0.0F;
  for (auto it = first_right; it != shown.end(); ++it) {
    right.push_back({*it, start_of(*it), start_of(*it)});
    shrinkable += std::max(0.0F, start_of(*it) - kMinimumDetailColumn);
    right_total += start_of(*it);
  }
  float total = name ? resize.width_at_press : in_view.name_width;
  for (const ColumnKind kind : shown) total += start_of(kind) + 12.0F;
  const float free =
      pane.columns_width > 0.0F ? std::max(0.0F, pane.columns_width - 24.0F * store::spacing() - total) : 0.0F;
  const float minimum = name ? kMinimumNameColumn : kMinimumDetailColumn;
  // The lower bound wins when the two cross.
  const float delta = std::max(std::min(x - resize.press_x, free + shrinkable), minimum - resize.width_at_press);
  if (right_total > 0.0F) spread(right, delta > 0.0F ? std::max(0.0F, delta - free) : delta);
  bool changed = store_width(pane, resize.column, resize.width_at_press + delta, in_view.room_given);
  for (const RightColumn& c : right) {
    changed |= store_width(pane, static_cast<std::uint8_t>(c.kind), c.width, in_view.room_given);
  }
  return changed;
}

}  // namespace quorin::ui
