#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/drag/drop_target.h"

namespace quorin::ui {

// What a drop of files onto a folder does.
enum class DropAction : std::uint8_t { Copy = 0, Move = 1, Link = 2, Ask = 3 };

// Where files dragged in from another program would land and what would
// happen to them.
struct DragInHover {
  DropTarget target;
  DropAction action = DropAction::Copy;
};

// A drop that waits for the drop confirmation menu's answer.
struct PendingDrop {
  std::vector<std::string> items;
  DropTarget target;
  // Where promised files were written, removed when the drop is discarded.
  std::optional<std::string> staging_folder;
};

// A window's side of files dragged in from other programs.
struct DragInState {
  std::optional<DragInHover> hover;
  // Refusal reasons 0 to 7 already logged during the current drag.
  std::uint8_t logged_refusals = 0;
  std::optional<PendingDrop> pending_drop;
};

}  // namespace quorin::ui
