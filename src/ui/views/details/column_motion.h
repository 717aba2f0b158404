#pragma once

#include <span>

#include "store/settings/column_set.h"
#include "ui/views/file_view/detail_columns.h"

namespace quorin::ui {

struct Pane;

// A fresh motion whose columns stand at the given places and head nowhere
// else: no widths yet and no name width of its own.
void reset_column_layout(ColumnMotion& motion, std::span<const ColumnPosition> columns);
// The given places become where the columns head.
void apply_column_widths(ColumnMotion& motion, std::span<const ColumnPosition> columns);
// Every kind heads for its width in `set` (0 when the set does not show
// it, else its stored or default width); a kind with no drawn width yet
// starts there.
void init_column_widths(ColumnMotion& motion, const store::ColumnSet& set, const DetailColumnWidths& widths);

// One frame of the motion: drawn places and widths slide toward their
// targets by `k` of the way and land within `snap`; a name width of its
// own slides toward `name_width`. True while anything still moves.
bool step_column_motion(ColumnMotion& motion, float name_width, float k, float snap);

// The pane's detail columns as laid out now.
DetailColumnLayout pane_column_layout(const Pane& pane);

// A running motion of the pane heads for where its columns are laid out
// now and for their current widths; nothing without one.
void retarget_column_motion(Pane& pane);

// The pane takes `set`. A pane whose columns were laid out keeps its
// widths, fits its name column again to the width it was laid out for,
// and its columns move from where they stood (a motion already running
// goes on from where it is) to their new places and widths.
void change_pane_column_set(Pane& pane, store::ColumnSet set);

// After the pane's column order changed under a dragged column: the
// columns head for the places the current order gives them (a pane with
// no motion starts one from there), and the dragged kind starts from
// `dropped_x`, where the pointer let it go, so that it glides into its
// slot.
void start_column_reorder_motion(Pane& pane, ColumnKind dragged, float dropped_x);

}  // namespace quorin::ui
