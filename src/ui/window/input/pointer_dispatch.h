#pragma once

#include <functional>

#include "ui/views/file_view/tab_context.h"
#include "ui/window/input/pointer_release.h"
#include "ui/window/input/pane_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What the pointer dispatch hands to the window and to other subsystems.
// An empty entry stands for a layer the window does not have.
struct PointerDispatchServices {
  // The open context menu's highlight and submenu timers; true when they
  // changed.
  std::function<bool()> menu_hover;
  // The primary release while the context menu is open: the menu takes it.
  std::function<bool()> release_on_menu;
  // A quick-bar action queued by the drag code, taken and run after the
  // release (it asks for its own repaint).
  std::function<void()> run_pending_action;
  // Also holds the hover refresh and the cursor shape both use.
  ReleaseServices release;
};

// A pointer move (the position is already stored), first match wins: the
// open context menu's hover; an open modal dialog's hover; the drag
// capture, or with none moving the window's hover unless a tab drag
// hovers another window. The cursor shape is always updated. True when a
// repaint is needed.
bool dispatch_pointer_moved(UiState& ui, const PaneArea& area, const PointerDispatchServices& services);

// The release of the pressed button, in order: the open context menu takes
// it; a paste-conflict, archive-password or hide-pattern dialog swallows
// it; otherwise the drag capture ends (drag_finish), then a queued
// quick-bar action runs. The cursor shape is always updated. True when a
// repaint is needed.
bool dispatch_pointer_released(UiState& ui, const ui::TabContext& ctx, const PaneArea& area,
                               const PointerDispatchServices& services);

}  // namespace quorin::ui
