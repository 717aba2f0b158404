#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Another window as the follow menu lists it: its serial, its number (its
// place in the window list + 1) and its groups in tree order.
struct OtherWindowGroups {
  std::uint64_t serial = 0;
  std::uint32_t number = 0;
  std::vector<std::uint32_t> groups;
};

// Opens the follow menu of the preview in pane `pane_id` (a window of that
// logical size) under its follow button: "Follow group n" for the window's
// groups in reading order (top to bottom, then left to right), "Follow
// window w · group n" for each group of the other windows, "Follow focus"
// and "Pin current file" (enabled only while the preview shows a file);
// what the preview follows now is marked. The window's hover is cleared.
// False, with nothing opened, when the pane is not shown, its active tab is
// no preview or the preview's button is not laid out.
bool open_follow_menu(UiState& ui, std::uint32_t pane_id, float logical_width, float logical_height,
                      std::span<const OtherWindowGroups> others, const TabContext& ctx);

}  // namespace quorin::ui
