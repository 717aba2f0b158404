/*
 * Turns a vim entry, its typed count and the visual flag into one FileCommand. Entries whose
 * result depends on the count or on visual mode are settled in a switch; the rest are looked up in
 * two constant tables, the one with arguments first. Nothing is stored between calls, so equal
 * inputs give equal commands.
 */
#include "store/keys/file_command.h"

#include <algorithm>

namespace quorin::store {

namespace {

using E = FileVimEntry;

// Entries whose command takes no count and no argument.
struct PlainEntry {
  E entry;
  std::uint8_t command;
};
// Found by scanning for the entry, so row order is free. The three TabClose sums give 29, 30 and
// 31, which must stay in step with the range reserved after TabClose in the header.
constexpr PlainEntry kPlain[] = {
    {E::GoUp, file_cmd::GoUp},
    {E::Activate, file_cmd::Activate},
    {E::HistoryBack, file_cmd::HistoryBack},
    {E::HistoryForward, file_cmd::HistoryForward},
    {E::GoHome, file_cmd::GoHome},
    {E::OpenRecent, file_cmd::HistoryDropdown},
    {E::ToggleCheckAdvance, file_cmd::ToggleCheckAdvance},
    {E::Yank, file_cmd::Copy},
    {E::Cut, file_cmd::Cut},
    {E::Paste, file_cmd::Paste},
    {E::DeleteToTrash, file_cmd::Trash},
    {E::Undo, file_cmd::Undo},
    {E::Rename, file_cmd::Rename},
    {E::SplitRight, file_cmd::SplitSideBySide},
    {E::SplitDown, file_cmd::SplitStacked},
    {E::ClosePane, file_cmd::ClosePane},
    {E::TabNext, file_cmd::TabNext},
    {E::TabPrev, file_cmd::TabPrev},
    {E::TabNew, file_cmd::TabNew},
    {E::TabOpenDir, file_cmd::TabOpenFolders},
    {E::TabClose, file_cmd::TabClose},
    {E::TabCloseOthers, file_cmd::TabClose + 1},
    {E::TabCloseLeft, file_cmd::TabClose + 2},
    {E::TabCloseRight, file_cmd::TabClose + 3},
    {E::SortReverse, file_cmd::SortReverse},
    {E::CreateFile, file_cmd::NewFile},
    {E::CreateDir, file_cmd::NewFolder},
    {E::OpenTags, file_cmd::Tags},
    {E::OpenTerminal, file_cmd::Terminal},
    {E::OpenMenu, file_cmd::Menu},
    {E::FocusFilter, file_cmd::FocusFilter},
    {E::OpenPalette, file_cmd::Palette},
    {E::ToggleHidden, file_cmd::ToggleHidden},
    {E::Refresh, file_cmd::Refresh},
    {E::FocusSidebar, file_cmd::FocusSidebar},
    {E::ViewCycle, file_cmd::ViewCycle},
    {E::ToggleRecursive, file_cmd::ToggleExpanded},
    {E::ToggleShowDirs, file_cmd::ToggleShowFolders},
    {E::ToggleShowFiles, file_cmd::ToggleShowFiles},
    {E::ToggleSideDetail, file_cmd::TogglePreviewPanel},
    {E::ZoomReset, file_cmd::ZoomReset},
    {E::CycleDirOrder, file_cmd::FolderPlacement},
    {E::ToggleGroup, file_cmd::ToggleGroup},
    {E::EditPath, file_cmd::EditPath},
};

// Entries that pick a sub-choice of one command.
struct ArgumentEntry {
  E entry;
  std::uint8_t command;
  std::uint8_t argument;
};
// An argument has meaning only within its command: 0 is left for FocusPane but name for SortBy.
// Panes are numbered left, down, up, right.
constexpr ArgumentEntry kWithArgument[] = {
    {E::FocusPaneLeft, file_cmd::FocusPane, 0},  {E::FocusPaneDown, file_cmd::FocusPane, 1},
    {E::FocusPaneUp, file_cmd::FocusPane, 2},    {E::FocusPaneRight, file_cmd::FocusPane, 3},
    {E::SortByName, file_cmd::SortBy, 0},        {E::SortBySize, file_cmd::SortBy, 1},
    {E::SortByModified, file_cmd::SortBy, 2},    {E::ViewDetails, file_cmd::SetView, 0},
    {E::ViewIcons, file_cmd::SetView, 1},        {E::ViewColumns, file_cmd::SetView, 2},
    {E::ViewGallery, file_cmd::SetView, 3},      {E::MatchGlob, file_cmd::SearchMode, 0},
    {E::MatchRegex, file_cmd::SearchMode, 1},
};

}  // namespace

FileCommand file_view_vim_action(FileVimEntry entry, std::uint32_t count, bool visual) {
  // Clamping before the cast makes a missing count (0) act as 1 and 20000 act as 9999, so the
  // value fits the signed type and can be negated without overflow.
  const auto n = static_cast<std::int32_t>(std::clamp<std::uint32_t>(count, 1, 9999));
  switch (entry) {
    // The sign carries the direction: a count of 5 gives +5 here and -5 for CursorUp, both under
    // the same command.
    case E::CursorDown: return {.command = file_cmd::CursorRows, .argument = 0, .count = n};
    case E::CursorUp: return {.command = file_cmd::CursorRows, .argument = 0, .count = -n};
    case E::HalfPageDown: return {.command = file_cmd::HalfPages, .argument = 0, .count = n};
    case E::HalfPageUp: return {.command = file_cmd::HalfPages, .argument = 0, .count = -n};
    case E::JumpTop:
    // The test below must read the raw count, because n is already 1 when nothing was typed and
    // would turn a plain jump into a jump to row 1.
    case E::JumpBottom:
      // With a count (even 1) the jump goes to that row, else to its end.
      if (count == 0) return {.command = entry == E::JumpTop ? file_cmd::JumpTop : file_cmd::JumpBottom};
      return {.command = file_cmd::JumpRow, .argument = 0, .count = n};
    case E::ZoomIn: return {.command = file_cmd::Zoom, .argument = 0, .count = n};
    case E::ZoomOut: return {.command = file_cmd::Zoom, .argument = 0, .count = -n};
    // The mode is passed in by the caller, so the toggle becomes an explicit enter or leave.
    case E::VisualToggle: return {.command = visual ? file_cmd::VisualLeave : file_cmd::VisualEnter};
    default: break;
  }
  for (const ArgumentEntry& a : kWithArgument) {
    if (a.entry == entry) return {.command = a.command, .argument = a.argument, .count = 0};
  }
  for (const PlainEntry& p : kPlain) {
    if (p.entry == entry) return {.command = p.command};
  }
  // An entry found nowhere above becomes a cursor move of zero rows, which equals a default
  // FileCommand.
  return {.command = file_cmd::CursorRows, .argument = 0, .count = 0};
}

}  // namespace quorin::store
