#pragma once

#include "store/session/session_file.h"
#include "store/session/window_snapshot.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The window's pane tree and focused pane, as a saved layout keeps them.
store::WindowSnapshot window_snapshot(const UiState& ui);

// The window as the session keeps it, but for where it lies on screen: the
// position in the layout library of the saved layout it shows, its sidebar
// and its pane tree (with the follows of other windows' groups that
// `name_remote` names).
store::SessionWindow session_window(const UiState& ui, const RemoteGroupNamer& name_remote = {});

}  // namespace quorin::ui
