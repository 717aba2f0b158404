#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <variant>
#include <vector>

namespace quorin::ui {

// Where dragged items come from: a tab of one of the window's panes (a
// column of its columns view when `column` is set), or another program
// with the folders its items lie in.
struct PaneTabSource {
  std::uint32_t pane_id = 0;
  std::uint64_t tab_index = 0;
  std::uint64_t column_index = 0;
  bool column = false;
};
struct OtherProgramSource {
  std::vector<std::string> folders;
};
using DragSource = std::variant<PaneTabSource, OtherProgramSource>;

// The part of a pane a drop lands on.
enum class DropPlaceKind : std::uint8_t {
  Tab = 0,          // a tab of the strip (index = tab index)
  DetailsRow = 1,   // a row of the details view
  ColumnsItem = 2,  // an item of the columns view (index = row, with its column)
  Column = 3,       // a column of the columns view (index = column)
  IconsItem = 4,
  GalleryItem = 5,
  PaneFolder = 6,   // the folder the pane's active tab shows
};
struct DropPlace {
  DropPlaceKind kind = DropPlaceKind::PaneFolder;
  std::uint64_t index = 0;
  std::uint64_t column = 0;
  bool operator==(const DropPlace&) const = default;
};

// Where a drop is allowed to land: the pane, the folder that receives the
// items and the place under the pointer.
struct DropTarget {
  std::uint32_t pane_id = 0;
  std::string folder;
  DropPlace place;
  bool operator==(const DropTarget&) const = default;
};

// Why a drop is not allowed there.
enum class DropRefusal : std::uint8_t {
  NothingToDrop = 0,
  NoPane = 1,
  TabStripBlank = 2,
  PreviewTab = 3,
  TerminalTab = 4,
  VirtualLocation = 5,
  OntoItself = 6,
  BackWhereFrom = 7,
};
using DropTargetResult = std::expected<DropTarget, DropRefusal>;

}  // namespace quorin::ui
