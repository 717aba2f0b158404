#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <optional>
#include <vector>

#include "ui/kit/labels/tab_label.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// One row of the follow menu: a group of the preview's own window, a group
// of another window (named by its serial), the focus, or pinning the file
// the preview shows.
struct FollowMenuItem {
  enum class Kind : std::uint8_t { LocalGroup, RemoteGroup, Focus, Pin };
  Kind kind = Kind::Focus;
  std::uint32_t pane_id = 0;
  std::uint64_t window_serial = 0;
  std::string path{};
  // The numbers its label names: the group's, and for a group of another
  // window that window's.
  std::uint32_t group_number = 0;
  std::uint32_t window_number = 0;
  ui::TabLabel label{};
  bool selected = false;
  bool enabled = true;
};

// The preview follow menu: what a preview can follow, the pane whose
// preview opened it, the button it hangs from (its top-left, width and
// height), the hovered row and how far its rows are scrolled when they do
// not all fit.
struct FollowMenu {
  bool open = false;
  std::vector<FollowMenuItem> items{};
  float anchor_x = 0.0F;
  float anchor_y = 0.0F;
  std::size_t scroll = 0;
  float anchor_width = 0.0F;
  float anchor_height = 0.0F;
  std::uint32_t pane_id = 0;
  std::optional<std::size_t> hovered{};
};

inline constexpr std::size_t kFollowMenuRows = 12;
inline constexpr float kFollowMenuRowHeight = 24.0F;

// The row's label in the current language: "Follow group n", "Follow
// window w · group n", "Follow focus" or "Pin current file".
std::string follow_menu_item_text(const FollowMenuItem& item);

// The menu's rectangle in a window of that size: as wide as its widest
// label + 20 (+ 12 for a scrollbar past 12 items, at least 180), 12 rows at
// most of 24 px + 8, 4 px below the button it hangs from, moved left and up
// to stay 8 px inside the window.
Rect follow_menu_rect(const FollowMenu& menu, float window_width, float window_height);

// The item under a point, counting the scroll; none off the rows.
std::optional<std::size_t> follow_menu_row_at(const FollowMenu& menu, float window_width, float window_height, float x,
                                              float y);

// Closes the menu and drops its items.
void close_follow_menu(FollowMenu& menu);

// Closes the window's follow menu when it is open; true when it was. A
// right click or Escape while it is open does only this.
bool close_follow_menu_if_open(FollowMenu& menu);

}  // namespace quorin::ui
