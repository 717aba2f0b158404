#pragma once

#include <functional>
#include <string>

#include "fs/tabs/tab_context.h"
#include "ui/quickbar/quick_bar_item_drag.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// What a release may hand to the system.
struct ReleaseServices {
  // Opens a file with the desktop's default application.
  std::function<void(const std::string& path)> open_with_default_app;
  // The release of a pressed quick-bar item.
  QuickBarReleaseServices quick_bar;
};

// The release of the button whose press went through the press chain: ends
// the drag capture, performs the click a press that never moved stood for
// (activate a tab, clear the selection), then carries out the pending
// release actions unless a file drag or rubber band started. True when a
// repaint is needed.
bool drag_finish(UiState& ui, const fs::TabContext& ctx, const ReleaseServices& services);

}  // namespace quorin::ui
