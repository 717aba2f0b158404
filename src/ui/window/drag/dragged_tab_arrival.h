#pragma once

#include <cstdint>
#include <string_view>

#include "ui/chrome/tabs/tab_transfer.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/kit/loads/load_starters.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A tab dragged out of another window, let go at the window point (x, y)
// (where its drag label stood): it lands where a tab of this window let go
// there would (the focused pane where nothing takes it), the drag label
// goes, the receiving pane takes the focus and the sub-folder loads the
// tab had running start again here. A preview that followed a group of this
// very window now follows it as a local group. Gives the receiving pane.
std::uint32_t move_dragged_tab(UiState& ui, PendingTabTransfer dragged, const PaneArea& area, float x, float y,
                               const LoadStarters& start);

// A window made for a torn-off tab takes it as the only tab of its first
// pane (in place of the start page it was made with).
void adopt_torn_tab(UiState& ui, PendingTabTransfer dragged, const LoadStarters& start);

// A tab of another window dragged over this one at the window point: its
// name shows there in the drag label (shaped once per drag), with the mark
// of where it would land. True when something changed.
bool show_foreign_tab_hover(UiState& ui, std::string_view name, const TabContext& ctx, float x, float y);

// Removes what a tab dragged from another window shows here (its drag
// label and the drop-target mark); true when something was shown.
bool clear_drag_hover(UiState& ui);

}  // namespace quorin::ui
