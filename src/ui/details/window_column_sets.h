#pragma once

#include <cstdint>
#include <optional>

#include "store/settings/column_set.h"
#include "store/settings/columns_book.h"

namespace quorin::ui {

struct UiState;

// The set a window shows for folders (`this_pc` false) or for This PC: its
// own copy when it has one ("This window only"), else the global book's.
store::ColumnSet window_column_set(const UiState& ui, bool this_pc);

// Stores the set of `variant` (0 folders, 1 This PC) in the window's own
// copy, or else in the global book (marking the settings changed); when it
// changed, every pane takes its columns again. True when it changed.
bool set_column_set(UiState& ui, std::uint8_t variant, store::ColumnSet set);

// Gives the window its own pair of sets, and every pane its columns.
void use_window_column_sets(UiState& ui, store::ColumnsBook sets);

// A copy of the window's own pair, or none.
std::optional<store::ColumnsBook> window_column_sets(const UiState& ui);

// Every pane takes the set for what its active tab shows and refits its
// name column to the width its columns were laid out for; a pane that was
// never laid out keeps no fitted width.
void apply_columns_to_panes(UiState& ui);

}  // namespace quorin::ui
