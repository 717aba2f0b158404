#pragma once

#include <cstdint>
#include <vector>

#include "fs/tabs/tab_label.h"
#include "ui/quickbar/quick_bar.h"

namespace quorin::ui {

struct UiState;

// The children of bookmark folder `folder_id` as the entries of its
// drop-down, each label shaped with `shape` into the window's label cache
// (an empty shaper leaves the labels as they are).
std::vector<QuickBarDropDownEntry> quick_bar_dropdown_entries(UiState& ui, std::uint32_t folder_id,
                                                             const fs::LabelShaper& shape);

// While something is dragged over the bar of a window `width` wide: over a
// folder item its drop-down opens (once: not again while it is open for
// that item); over the open drop-down it stays, so the drop can land in
// it; anywhere else it closes. True when the drop-down changed.
bool follow_quick_bar_folder_dropdown(UiState& ui, float width, const fs::LabelShaper& shape);

}  // namespace quorin::ui
