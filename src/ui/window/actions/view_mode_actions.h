#pragma once

#include <cstdint>
#include <optional>

#include "fs/tabs/view_enums.h"
#include "ui/chrome/footer/view_mode_order.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What a mode change sets besides the mode: the icons view's level and the
// zoom percentage of the mode's own view.
struct ViewModeChange {
  fs::ViewMode mode = fs::ViewMode::Details;
  std::optional<std::uint32_t> icon_level;
  std::optional<std::uint16_t> zoom_percent;
};

// Sets the view mode of a pane; where it goes follows the view-ownership
// setting: the pane's active tab, whose view is then remembered for its
// folder (0 and 3), every tab of the pane (1), or every tab of the window
// (2). The folder picker's pane changes its active tab only. A pane whose
// active tab is a preview or a sidebar section is refused (false), and so
// is a pane that does not exist. A changed mode, or an icon size class
// changed while no transition runs, starts the pane's view transition.
bool set_pane_view_mode(UiState& ui, std::uint32_t pane_id, const ViewModeChange& change);
// Sets the zoom percentage of kind 0 gallery, 1 columns or 2 list, with the
// same rules.
bool set_pane_size_level(UiState& ui, std::uint32_t pane_id, std::size_t kind, std::uint16_t percent);

// Moves the size of a pane's view by `steps` configured levels (icon levels
// in the icons view), kept within the levels. False when the pane refuses
// view changes, or the size stays (a kind with fewer than two levels).
bool step_pane_size(UiState& ui, std::uint32_t pane_id, int steps);

// The default size of a pane's view: zoom 100 %, or in the icons view the
// first configured icon size of the current size class. False when it
// already has it.
bool reset_pane_size(UiState& ui, std::uint32_t pane_id);

// One step of a pane's view, +1 or -1: first the size of the current view
// moves to its neighbouring configured level; at the last level the mode
// steps on, entering icons at level 0 and another view at its first level
// (its last when stepping back). The folder picker's pane skips the
// gallery. Nothing changes while the pointer holds a drag. True when
// anything changed.
bool cycle_view_mode(UiState& ui, std::uint32_t pane_id, int step);

}  // namespace quorin::ui
