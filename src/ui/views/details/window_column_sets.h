#pragma once

#include <cstdint>
#include <optional>

#include "store/settings/column_set.h"
#include "store/settings/columns_book.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// The detail column sets a window's panes take: the window's own pair
// ("This window only"; none while it uses the global book's) and the panes
// that take them.
struct WindowColumnSets {
  std::optional<store::ColumnsBook>& own;
  PaneNode& panes;
};

// The set a window shows for folders (`this_pc` false) or for This PC: its
// own copy when it has one, else the global book's.
store::ColumnSet window_column_set(const std::optional<store::ColumnsBook>& own, bool this_pc);

// Stores the set of `variant` (0 folders, 1 This PC) in the window's own
// copy, or else in the global book (marking the settings changed); when it
// changed, every pane takes its columns again. True when it changed.
bool set_column_set(const WindowColumnSets& sets, std::uint8_t variant, store::ColumnSet set);

// Gives the window its own pair of sets, and every pane its columns.
void use_window_column_sets(const WindowColumnSets& sets, store::ColumnsBook book);

// A pane whose set differs from the window's set for what its active tab
// shows (folders or This PC) takes that set; it keeps its column widths,
// its name column is fitted again to the width the columns were laid out
// for, and its columns move to their new places (a pane never laid out is
// fitted when it is). True when the pane changed.
bool apply_window_column_set(const std::optional<store::ColumnsBook>& own, Pane& pane);

// Every pane takes its window's set; true when some pane changed.
bool apply_columns_to_panes(const std::optional<store::ColumnsBook>& own, PaneNode& panes);

}  // namespace quorin::ui
