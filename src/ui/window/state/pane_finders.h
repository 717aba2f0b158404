#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// Walks that find panes by a property of the pane or of its active tab.
// Lists come in tree order; "first" means the earliest pane in tree order.

// Panes whose active tab shows This PC or a portable device.
std::vector<std::uint32_t> this_pc_or_device_pane_ids(const PaneNode& root);

std::optional<std::uint32_t> filter_focus_pane_walk(const PaneNode& root);
// Every pane's filter-focus flag becomes whether it is the given pane; with
// no pane given every flag is cleared.
void set_filter_focus_walk(PaneNode& root, std::optional<std::uint32_t> pane_id);

// The first plain folder tab with the tab id.
const Tab* find_tab_by_id(const PaneNode& root, std::uint64_t tab_id);

// Facts the frame asks of the whole tree, each an OR over the panes.
bool any_text_selection(const PaneNode& root);  // an active tab's text preview has a selection
bool any_sheet_selection(const PaneNode& root);  // an active tab's spreadsheet preview has one

}  // namespace quorin::ui
