#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "store/settings/column_kind.h"
#include "ui/views/details/window_column_sets.h"

namespace quorin::ui {

// One line of the column chooser: the column's title where the pane is,
// whether it shows, and whether it may be toggled (the last shown column
// may not be hidden).
struct ColumnChooserItem {
  std::string_view title;
  store::ColumnKind kind = store::ColumnKind::Date;
  bool shown = false;
  bool enabled = false;
};

// The chooser's items for a pane, in its window's set's order for what the
// pane's active tab shows (folders or This PC); empty when no pane of
// `panes` has the id. `own`: the window's own pair of sets, if any.
std::vector<ColumnChooserItem> column_menu_items(const std::optional<store::ColumnsBook>& own, const PaneNode& panes,
                                                 std::uint32_t pane_id);

// Shows or hides one column of the window's set (`variant` 0 folders, 1 This
// PC). Hiding the last shown column, or a kind the set does not hold, is
// refused and changes nothing. True when the set changed.
bool toggle_column(const WindowColumnSets& sets, std::uint8_t variant, store::ColumnKind kind);

}  // namespace quorin::ui
