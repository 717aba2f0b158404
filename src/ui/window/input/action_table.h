#pragma once

#include <cstdint>

#include "store/keys/action.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// What must hold on the focused tab for an action to run now; the quick
// bar greys out the items whose need is not met.
enum class ActionNeed : std::uint8_t {
  Nothing,
  Selection,         // a real folder, not an archive or the Trash, with a selection or cursor
  UndoRecord,        // a file operation that can be undone
  BackHistory,       // a step back in the tab's history
  ForwardHistory,    // a step forward in the tab's history
  FolderTab,         // a folder tab
  AbsoluteLocation,  // a location that is an absolute path
};

// Carries out one action for a window; says whether the window must be
// drawn again (a runner that draws in its own way answers None).
using ActionRunner = ActionEffect (*)(const WindowContext& w, store::Action action);

// One row of the action table. The id is the action's slot in the stored
// key map; its name, text and default chord are kept with the key map
// under that id.
struct ActionRow {
  store::Action action;
  ActionNeed needs;
  ActionRunner run;
};

// Carries out one action for a window: the row's runner, then the window
// is drawn again when it asked for that.
void run_action(const WindowContext& w, store::Action action);

// Whether each action's need is met on the window's focused tab now, one
// bit per action id.
std::uint64_t enabled_actions(const UiState& ui);

}  // namespace quorin::ui
