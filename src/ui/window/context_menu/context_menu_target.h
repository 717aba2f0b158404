#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/window/state/window_host.h"

namespace quorin::ui {

// What a file menu opened at a point is for: the pane under it and, when
// the point is on a listed row, that row's entry path.
struct FileMenuTarget {
  std::uint32_t pane_id = 0;
  std::optional<std::string> clicked;
};

// The pane and row under a logical point of the window; none outside every
// pane.
std::optional<FileMenuTarget> file_menu_target_at(const WindowContext& w, float x, float y);

// The focused pane's cursor row, with its position: where the menu opened
// by a key appears. Blank area (no cursor) gives the pane's top-left.
struct CursorMenuTarget {
  FileMenuTarget target;
  float x = 0;
  float y = 0;
};
std::optional<CursorMenuTarget> cursor_menu_target(const WindowContext& w);

}  // namespace quorin::ui
