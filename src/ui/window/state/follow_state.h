#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/chrome/window_panes/window_snapshot_ui.h"

namespace quorin::ui {

// A group of some window: the window's serial and the group's pane id.
struct WindowGroup {
  std::uint64_t window_serial = 0;
  std::uint32_t pane_id = 0;
  bool operator==(const WindowGroup&) const = default;
};

// What a window shows of previews that follow groups across windows; the
// application works it out for every window at once, the window's badges
// read it.
struct FollowState {
  // A group of another window whose badge the pointer is on, followed by
  // some preview.
  std::optional<WindowGroup> remote_hover{};
  // This window's groups that previews of other windows follow.
  std::vector<std::uint32_t> followed_groups{};
  // This window's group that a hovered follow button or follow-menu row
  // points at.
  std::optional<std::uint32_t> highlight_group{};
  // The window's place in the window list + 1 while any preview follows a
  // group of another window, else 0.
  std::uint32_t window_number = 0;
  bool any_remote = false;
  bool operator==(const FollowState&) const = default;
};


}  // namespace quorin::ui
