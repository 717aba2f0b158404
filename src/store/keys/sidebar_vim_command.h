#pragma once

#include <cstdint>

namespace quorin::store {

// What a completed sidebar vim entry asks the sidebar to do.
enum class SidebarKeyActionKind : std::uint8_t {
  Move = 0,          // payload: rows, signed
  HalfPage = 1,      // payload: half pages, signed
  OpenInNewTab = 2,
  First = 3,
  Last = 4,
  Row = 5,           // payload: 1-based row number
  HopSection = 6,    // payload: -1 or +1
  HopPane = 7,       // payload: -1 or +1
  GotoSection = 8,   // sub-kind: 0 layouts, 1 recents, 2 bookmarks, 3 tags, 4 storage, 5 places
  Activate = 9,
  Collapse = 10,
  ToggleFold = 11,
  Rename = 12,
  Delete = 13,
  Create = 14,
  CreateChild = 15,
  Recolor = 16,
  ToggleLock = 17,
  Reload = 18,
  OpenMenu = 19,
  FocusSearch = 20,
  SetMatchMode = 21,  // sub-kind: 0 wildcards, 1 regular expression
  Leave = 22,         // sub-kind: 1 also collapses the sidebar
};

struct SidebarKeyAction {
  SidebarKeyActionKind kind = SidebarKeyActionKind::Move;
  std::uint8_t sub_kind = 0;
  std::int32_t payload = 0;
  bool operator==(const SidebarKeyAction&) const = default;
};

// The most a typed count counts.
inline constexpr std::uint32_t kVimCountLimit = 9999;

// The sidebar action of a sidebar entry. `count` is the count typed before
// the keys (0 = none); the moves repeat by it (at most 9999), the jumps go
// to that row when one was typed. The count is used up in every case.
SidebarKeyAction sidebar_vim_command(std::uint32_t& count, std::uint8_t entry);

}  // namespace quorin::store
