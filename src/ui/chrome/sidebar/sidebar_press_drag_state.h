#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/kit/geometry/rect.h"
#include "ui/chrome/sidebar/sidebar_section.h"

namespace quorin::ui {

// Where a dragged tag would go relative to a Tags row.
enum class TagDropKind : std::uint8_t { Before, Into, After };
struct TagRowDrop {
  TagDropKind kind = TagDropKind::Into;
  std::size_t row = 0;
  bool operator==(const TagRowDrop&) const = default;
};

// A pressed Tags, Bookmarks or Layouts row: it waits for the pointer to move 5 px
// (then it is dragged) or for the release (then it is a click). The press's
// hit is kept so the click runs what the press would have run.
struct SidebarRowPressDrag {
  SidebarSectionKind section_kind = SidebarSectionKind::None;
  std::size_t section = 0;
  std::size_t row = 0;
  std::uint8_t hit_kind = 0;
  std::uint8_t hit_payload = 0;
  float press_x = 0;
  float press_y = 0;
  bool started = false;
  // What is dragged: a tag, or a bookmark (its path) or bookmark folder.
  std::uint32_t tag = 0;
  std::optional<std::string> bookmark_path{};
  std::optional<std::uint32_t> bookmark_folder{};
  // Where a started drag would drop, when anywhere: a Tags row slot, or a
  // Bookmarks row with its mode (0 into, 1 before, 2 after).
  std::optional<TagRowDrop> tag_drop{};
  std::optional<std::uint8_t> bookmark_mode{};
  std::size_t bookmark_row = 0;
  // A Layouts row: the pointer's offset into the row at the press, the
  // slot among the movable rows it would move to, and where the dragged row
  // is drawn (its offset in the section, following the pointer).
  float layout_grab = 0;
  std::size_t layout_target = 0;
  float layout_offset = 0;
};

// A pressed row of a sidebar pop-up menu (the tag, Layouts row or bookmark
// folder menu): past 4 px it is dragged to another place in the menu, else
// the release on the same row runs it.
struct SidebarMenuRowDrag {
  std::size_t row = 0;
  float press_x = 0;
  float press_y = 0;
  float pointer_y = 0;
  Rect row_rect{};
  std::size_t target = 0;
  bool started = false;
};

// A pressed panel tab: past 5 px its section is dragged (the sidebar's
// `tab_drag` shows where it would dock), else the release is its click.
struct SidebarPanelTabPress {
  std::size_t section = 0;
  float press_x = 0;
  float press_y = 0;
  float grab = 0;  // the pointer's offset from the tab's left edge
  bool started = false;
};

// The last plain click on a Tags or Bookmarks row: a second one on the same
// row soon after opens its editor instead.
struct SidebarClickRecord {
  SidebarSectionKind section_kind = SidebarSectionKind::None;
  std::size_t row = 0;
  std::chrono::steady_clock::time_point at{};
};

}  // namespace quorin::ui
