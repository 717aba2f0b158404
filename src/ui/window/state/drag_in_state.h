#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/window/state/drop_places.h"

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

// One set of files dropped from another program, waiting for the drag-in
// pump at the end of the window event.
enum class DragInOperation : std::uint8_t { Copy = 0, Move = 1, Link = 2, None = 3 };
struct PendingDragIn {
  std::string destination;
  std::vector<std::string> items;  // empty for promised files
  float x = 0, y = 0;              // the drop point, logical pixels
  // 0 plain files; 1 promised files saved at once; 2 promised files that
  // wait for the drop confirmation menu.
  std::uint8_t promise_mode = 0;
  DragInOperation operation = DragInOperation::Copy;
};

// A window's side of files dragged in from other programs.
struct DragInState {
  std::optional<PendingDragIn> pending_drag_in;
  std::optional<DragInHover> hover;
  // Refusal reasons 0 to 7 already logged during the current drag.
  std::uint8_t logged_refusals = 0;
  std::optional<PendingDrop> pending_drop;
};

}  // namespace quorin::ui
