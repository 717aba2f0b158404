/*
 * Lets a pressed column header follow the pointer and swap with its neighbours. Each pointer move
 * lays the columns out with the dragged one at the pointer, looks for a neighbour whose middle was
 * passed, and stores the new order in the pane and the window's sets. On release the settling
 * function uses the same layout to start the glide from where the header was drawn.
 */
#include "ui/views/details/column_move_drag.h"

#include <algorithm>
#include <optional>

#include "store/settings/column_set.h"
#include "ui/views/details/column_motion.h"
#include "ui/views/details/columns_in_view.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/details/window_column_sets.h"

namespace quorin::ui {

namespace {

// The shown neighbour the dragged header has passed the middle of, if any.
std::optional<ColumnKind> passed_neighbour(const DetailColumnPositions& at, const store::ColumnSet& set,
                                           ColumnKind kind) {
  const auto dragged = std::find_if(at.columns.begin(), at.columns.end(),
                                    [&](const ColumnPosition& c) { return c.kind == kind; });
  if (dragged == at.columns.end()) return std::nullopt;
  const auto middle_of = [&](ColumnKind k) -> std::optional<float> {
    for (const ColumnPosition& c : at.columns) {
      if (c.kind == k) return c.x + c.width / 2.0F;
    }
    return std::nullopt;
  };
  // The right neighbour is tried first, and one call reports at most one. A header at 100 that is
  // 80 wide has its right edge at 180, so it has passed a right neighbour with its middle at 175.
  if (const auto right = store::neighbour_visible_column(set, kind, true)) {
    if (const auto mid = middle_of(*right); mid && *mid <= dragged->x + dragged->width) return right;
  }
  if (const auto left = store::neighbour_visible_column(set, kind, false)) {
    if (const auto mid = middle_of(*left); mid && *mid >= dragged->x) return left;
  }
  return std::nullopt;
}

// The columns as drawn while `kind` follows the pointer at `x`.
DetailColumnPositions dragged_positions(const Pane& pane, ColumnKind kind, float x, float pane_width,
                                        float pane_height) {
  const float name_width = details_list_geometry(pane, pane_width, pane_height).columns.name_width;
  return detail_column_positions(columns_in_view(pane, pane_width).set, pane.column_widths, nullptr,
                                 static_cast<std::uint8_t>(kind), pane_width, name_width, x);
}

}  // namespace

bool drag_column_move(const WindowColumnSets& sets, Pane& pane, capture::ColumnMove& move, float x, float y,
                      float pane_width, float pane_height) {
  if (!move.started) {
    const float dx = x - move.press_x;
    const float dy = y - move.press_y;
    // Squared distances are compared, which saves the root. Once `started` is set this test is
    // skipped, so moving back towards the press does not end the drag.
    if (dx * dx + dy * dy < kDragStartDistanceSquared) return false;
    move.started = true;
  }
  const DetailColumnPositions at = dragged_positions(pane, move.kind, x, pane_width, pane_height);
  if (const auto other = passed_neighbour(at, columns_in_view(pane, pane_width).set, move.kind)) {
    // The neighbour is found among the columns in view, but the move is made in a copy of the
    // pane's own set, and that is what gets stored.
    store::ColumnSet set = pane.columns;
    store::move_column(set, move.kind, *other);
    const bool this_pc = !pane.tabs.empty() && active_tab(pane).location.empty();
    // The pane takes its copy first, since `set` is moved from on the next line. Retargeting comes
    // last so that a running motion heads for places in the new order.
    pane.columns = set;
    set_column_set(sets, this_pc ? 1 : 0, std::move(set));
    retarget_column_motion(pane);
  }
  return true;
}

void settle_column_move(Pane& pane, ColumnKind kind, float x, float pane_width, float pane_height) {
  const DetailColumnPositions at = dragged_positions(pane, kind, x, pane_width, pane_height);
  for (const ColumnPosition& c : at.columns) {
    // Starts from the column's laid-out left edge, not from `x` itself. A kind missing from the
    // layout starts no motion.
    if (c.kind == kind) start_column_reorder_motion(pane, kind, c.x);
  }
}

}  // namespace quorin::ui
