#pragma once

#include <cstdint>

#include "store/keys/vim_entries.h"

namespace quorin::store {

// One command of the file view: what to do, a sub-choice for the commands
// that have one, and a signed repeat count for the moves and the zoom.
struct FileCommand {
  std::uint8_t command = 0;
  std::uint8_t argument = 0;
  std::int32_t count = 0;

  bool operator==(const FileCommand&) const = default;
};

// The commands by number (the low byte of a packed command).
namespace file_cmd {
inline constexpr std::uint8_t CursorRows = 0;
inline constexpr std::uint8_t HalfPages = 1;
inline constexpr std::uint8_t JumpTop = 2;
inline constexpr std::uint8_t JumpBottom = 3;
inline constexpr std::uint8_t JumpRow = 4;
inline constexpr std::uint8_t GoUp = 5;
inline constexpr std::uint8_t Activate = 6;
inline constexpr std::uint8_t HistoryBack = 7;
inline constexpr std::uint8_t HistoryForward = 8;
inline constexpr std::uint8_t GoHome = 9;
inline constexpr std::uint8_t HistoryDropdown = 10;
inline constexpr std::uint8_t ToggleCheckAdvance = 11;
inline constexpr std::uint8_t VisualEnter = 12;
inline constexpr std::uint8_t VisualLeave = 13;
inline constexpr std::uint8_t Copy = 14;
inline constexpr std::uint8_t Cut = 15;
inline constexpr std::uint8_t Paste = 16;
inline constexpr std::uint8_t Trash = 17;
inline constexpr std::uint8_t Undo = 18;
inline constexpr std::uint8_t Rename = 19;
inline constexpr std::uint8_t SplitSideBySide = 20;
inline constexpr std::uint8_t SplitStacked = 21;
inline constexpr std::uint8_t FocusPane = 22;
inline constexpr std::uint8_t ClosePane = 23;
inline constexpr std::uint8_t TabNext = 24;
inline constexpr std::uint8_t TabPrev = 25;
inline constexpr std::uint8_t TabNew = 26;
inline constexpr std::uint8_t TabOpenFolders = 27;
inline constexpr std::uint8_t TabClose = 28;  // 28..31: this, others, left, right
inline constexpr std::uint8_t SortBy = 32;
inline constexpr std::uint8_t SortReverse = 33;
inline constexpr std::uint8_t NewFile = 34;
inline constexpr std::uint8_t NewFolder = 35;
inline constexpr std::uint8_t Tags = 36;
inline constexpr std::uint8_t Terminal = 37;
inline constexpr std::uint8_t Menu = 38;
inline constexpr std::uint8_t FocusFilter = 39;
inline constexpr std::uint8_t Palette = 40;
inline constexpr std::uint8_t ToggleHidden = 41;
inline constexpr std::uint8_t Refresh = 42;
inline constexpr std::uint8_t FocusSidebar = 43;
inline constexpr std::uint8_t SetView = 44;
inline constexpr std::uint8_t ViewCycle = 45;
inline constexpr std::uint8_t ToggleExpanded = 46;
inline constexpr std::uint8_t ToggleShowFolders = 47;
inline constexpr std::uint8_t ToggleShowFiles = 48;
inline constexpr std::uint8_t TogglePreviewPanel = 49;
inline constexpr std::uint8_t Zoom = 50;
inline constexpr std::uint8_t ZoomReset = 51;
inline constexpr std::uint8_t FolderPlacement = 52;
inline constexpr std::uint8_t ToggleGroup = 53;
inline constexpr std::uint8_t EditPath = 54;
inline constexpr std::uint8_t SearchMode = 55;
inline constexpr std::uint8_t Last = 55;
}  // namespace file_cmd

// The command a vim file entry stands for. `count` is the count typed
// before the key (0 for none; kept within 1..9999; a jump without a count
// goes to its end, with one to that row), negated for the upward,
// backward and zoom-out twins; `visual` is whether visual mode is on, which
// makes VisualToggle leave it. Commands that take no count carry 0.
FileCommand file_view_vim_action(FileVimEntry entry, std::uint32_t count, bool visual);

}  // namespace quorin::store
