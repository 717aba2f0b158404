#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/views/file_view/tab_context.h"
#include "ui/window/input/pane_press.h"
#include "ui/window/drag/file_drop.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What a release may hand to the system.
struct ReleaseServices {
  // Opens a file with the desktop's default application.
  std::function<void(const std::string& path)> open_with_default_app;
  // The release of a pressed quick-bar item.
  QuickBarReleaseServices quick_bar;
  // Recomputes what lies under the pointer (panes, dialogs, menus); true
  // when that changed.
  std::function<bool()> update_hover;
  // Sets the pointer's shape for what lies under it.
  std::function<void()> cursor_icon_for;
  // Shapes the label a starting file drag shows beside the pointer.
  ui::LabelShaper shape_label;
  // Starts the copy or move of files dropped on a folder, and keeps the
  // folders such a drop concerns.
  StartDropPaste start_drop_paste;
  std::function<void(DropRefresh)> keep_drop_refresh;
  // The sidebar's press-drags (a splitter, a pressed row): none when none
  // is armed, else whether to redraw.
  std::function<std::optional<bool>()> sidebar_moved;
  std::function<std::optional<bool>()> sidebar_released;
};

// The release of the button whose press went through the press chain: ends
// the drag capture and commits what it prepared (a tab moved or split off,
// a column order settled, a panel width saved), or performs the click a
// press that never moved stood for (activate a tab, sort by a column,
// clear the selection), then carries out the pending release actions
// unless a file drag or rubber band started, and refreshes the hover. True
// when a repaint is needed.
bool drag_finish(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, const ReleaseServices& services);

}  // namespace quorin::ui
