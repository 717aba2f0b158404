#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// One tab of a window: its pane and its index in that pane.
struct TabPlace {
  std::uint32_t pane_id = 0;
  std::size_t tab_index = 0;
  bool operator==(const TabPlace&) const = default;
};

// Whether two location texts name the same folder: equal after trailing
// "/" characters are dropped (a root of slashes alone stays "/"). Letter
// case counts and "\" is an ordinary file-name character, as on the file
// system itself.
bool same_tab_location(std::string_view a, std::string_view b);

// The tab of the window that already shows the location, if any. The panes
// are laid out at the window's logical size and visited focused pane first,
// then the others top to bottom and, at one height, left to right; a pane
// showing only the start page is never chosen. Every pane's active tab is
// looked at before any background tab, so a folder on screen somewhere wins
// over one hidden behind another tab.
std::optional<TabPlace> find_tab_showing(const PaneNode& root, std::uint32_t focused_pane_id, std::string_view location,
                                         float width, float height);

}  // namespace quorin::ui
