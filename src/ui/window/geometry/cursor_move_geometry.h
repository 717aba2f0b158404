#pragma once

#include <cstddef>
#include <optional>

#include "ui/views/file_view/pane_view_geometry.h"

namespace quorin::ui {

// What the keyboard's cursor moves need to know of the focused pane's
// layout: how many rows a page of the details list holds, and where the
// pane's file view lies (none when the pane is not laid out).
struct CursorMoveGeometry {
  std::size_t page_rows = 1;
  std::optional<PaneViewGeometry> view;
};

}  // namespace quorin::ui
