#pragma once

#include <optional>

#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Shapes a preview tab's chip ("◈ Following group 2", "◈ Following window 1
// · group 1", …) anew when its text changed: a group of this window is
// numbered by its place on screen, one of another window by the numbers the
// preview last took from it. One refresh serves every tab of a window and
// lays its panes out at most once, only for a preview that follows a group
// here.
class PreviewChipRefresh {
 public:
  PreviewChipRefresh(const UiState& ui, const TabContext& ctx) : root_(ui.pane_root), ctx_(ctx) {}
  // True when the tab's chip changed; nothing for a tab that is no preview.
  bool operator()(Tab& tab);

 private:
  const PaneLayout& layout();

  const PaneNode& root_;
  const TabContext& ctx_;
  std::optional<PaneLayout> layout_;
};

}  // namespace quorin::ui
