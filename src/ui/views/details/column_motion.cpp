#include "ui/views/details/column_motion.h"

#include <cmath>
#include <utility>

#include "ui/views/details/columns_in_view.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

namespace {

// Lands on the target within `snap`; else one step of `k` of the way. True
// while the value has not arrived.
bool glide(float& value, float target, float k, float snap) {
  if (std::fabs(target - value) > snap) value += k * (target - value);
  if (std::fabs(target - value) <= snap) value = target;
  return value != target;
}

bool glide_towards(std::optional<float>& value, const std::optional<float>& target, float k, float snap) {
  return value && target && glide(*value, *target, k, snap);
}

}  // namespace

void reset_column_layout(ColumnMotion& motion, std::span<const ColumnPosition> columns) {
  motion = ColumnMotion{};
  for (const ColumnPosition& c : columns) {
    motion.positions[column_kind_index(c.kind)] = c.x;
    motion.target_positions[column_kind_index(c.kind)] = c.x;
  }
}

void apply_column_widths(ColumnMotion& motion, std::span<const ColumnPosition> columns) {
  for (const ColumnPosition& c : columns) motion.target_positions[column_kind_index(c.kind)] = c.x;
}

void init_column_widths(ColumnMotion& motion, const store::ColumnSet& set, const DetailColumnWidths& widths) {
  for (std::size_t i = 0; i < store::kColumnKindCount; ++i) {
    const auto kind = static_cast<ColumnKind>(i);
    const float width = column_shown(set, kind) ? detail_column_width(widths, kind) : 0.0F;
    motion.target_widths[i] = width;
    if (!motion.widths[i]) motion.widths[i] = width;
  }
}

bool step_column_motion(ColumnMotion& motion, float name_width, float k, float snap) {
  bool moving = false;
  if (motion.name_width_override) moving |= glide(*motion.name_width_override, name_width, k, snap);
  for (std::size_t i = 0; i < store::kColumnKindCount; ++i) {
    moving |= glide_towards(motion.positions[i], motion.target_positions[i], k, snap);
    moving |= glide_towards(motion.widths[i], motion.target_widths[i], k, snap);
  }
  return moving;
}

DetailColumnLayout pane_column_layout(const Pane& pane) {
  const ColumnsInView in_view = columns_in_view(pane, pane.columns_width);
  return layout_detail_columns(in_view.set, pane.column_widths, in_view.name_width);
}

void retarget_column_motion(Pane& pane) {
  if (!pane.column_motion) return;
  apply_column_widths(*pane.column_motion, pane_column_layout(pane).columns);
  init_column_widths(*pane.column_motion, columns_in_view(pane, pane.columns_width).set, pane.column_widths);
}

void change_pane_column_set(Pane& pane, store::ColumnSet set) {
  // A pane never laid out has drawn nothing to move from; it is fitted
  // when it is laid out.
  const bool laid_out = pane.columns_width > 0.0F && pane.name_column_width > 0.0F;
  if (laid_out) {
    if (!pane.column_motion) {
      pane.column_motion.emplace();
      reset_column_layout(*pane.column_motion, pane_column_layout(pane).columns);
    }
    // Every kind gets a drawn width under the old set before the new one
    // retargets them.
    init_column_widths(*pane.column_motion, columns_in_view(pane, pane.columns_width).set, pane.column_widths);
  }
  pane.columns = std::move(set);
  if (!laid_out) return;
  // The stored widths stay; the name column takes what is left of the
  // width the columns were laid out for.
  pane.name_column_width = fit_name_column(pane.columns, pane.column_widths, pane.columns_width);
  retarget_column_motion(pane);
}

void start_column_reorder_motion(Pane& pane, ColumnKind dragged, float dropped_x) {
  if (!pane.column_motion) {
    pane.column_motion.emplace();
    reset_column_layout(*pane.column_motion, pane_column_layout(pane).columns);
  }
  retarget_column_motion(pane);
  if (column_kind_index(dragged) < store::kColumnKindCount) pane.column_motion->positions[column_kind_index(dragged)] = dropped_x;
}

}  // namespace quorin::ui
