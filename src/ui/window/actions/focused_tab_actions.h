#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "fs/tabs/view_enums.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

struct UiState;

// Sorts the focused tab by the key; none means its current key, which
// reverses the order.
void sort_focused(UiState& ui, std::optional<fs::SortKey> key);

// Splits the focused pane; the new pane, on the same location, gets the
// focus. False when the split could not be made.
bool split_focused(UiState& ui, SplitDirection direction, const ui::TabContext& ctx);

// Every tab of the window in tree order, first child before second: the
// first tab showing each sidebar section stays, every later tab showing a
// section already seen becomes a fresh tab on This PC. True when one did.
bool dedupe_section_tabs(UiState& ui, const ui::TabContext& ctx);

}  // namespace quorin::ui
