#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/views/panes/pane_node.h"

namespace quorin::ui {

// Walks that find panes by a property of the pane or of its active tab.
// Lists come in tree order; "first" means the earliest pane in tree order.

void collect_pane_ids_into(const PaneNode& root, std::vector<std::uint32_t>& ids);
// Panes whose active tab shows This PC or a portable device.
std::vector<std::uint32_t> this_pc_or_device_pane_ids(const PaneNode& root);

std::optional<std::uint32_t> filter_focus_pane_walk(const PaneNode& root);
// Every pane's filter-focus flag becomes whether it is the given pane; with
// no pane given every flag is cleared.
void set_filter_focus_walk(PaneNode& root, std::optional<std::uint32_t> pane_id);

// The first pane other than `except` whose active tab is a plain folder tab.
std::optional<std::uint32_t> other_plain_folder_pane(const PaneNode& root, std::uint32_t except);

// Where the first plain folder tab with the tab id sits: the pane's position
// in tree order and the tab's index in the pane.
struct TreeTabPlace {
  std::size_t pane_position = 0;
  std::size_t tab_index = 0;
  bool operator==(const TreeTabPlace&) const = default;
};
std::optional<TreeTabPlace> locate_plain_folder_tab(const PaneNode& root, std::uint64_t tab_id);

// The first pane whose active tab shows the location at that load
// generation.
std::optional<std::uint32_t> pane_with_generation(const PaneNode& root, std::uint64_t generation,
                                                  std::string_view location);

// Every tab showing the location.
struct TabShowing {
  std::size_t tab_index = 0;
  std::uint32_t pane_id = 0;
  bool active = false;
  bool operator==(const TabShowing&) const = default;
};
std::vector<TabShowing> tabs_showing_location(const PaneNode& root, std::string_view location);

// The first plain folder tab with the tab id, and the id of its pane.
const Tab* find_tab_by_id(const PaneNode& root, std::uint64_t tab_id);
std::optional<std::uint32_t> pane_of_tab_id(const PaneNode& root, std::uint64_t tab_id);

// Facts the frame asks of the whole tree, each an OR over the panes.
bool any_text_selection(const PaneNode& root);  // an active tab's text preview has a selection
bool any_sheet_selection(const PaneNode& root);  // an active tab's spreadsheet preview has one
bool any_terminal_tab(const PaneNode& root);
bool any_preview_tab(const PaneNode& root);

}  // namespace quorin::ui
