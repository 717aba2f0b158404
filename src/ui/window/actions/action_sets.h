#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "store/keys/action.h"

namespace quorin::ui {

using store::Action;

// While the folder picker is open, these actions run on its own pane.
inline constexpr std::array<Action, 15> kFolderPickerActions = {
    Action::MoveFocusUp,         Action::MoveFocusDown,       Action::MoveFocusPageUp,   Action::MoveFocusPageDown,
    Action::MoveFocusFirst,      Action::MoveFocusLast,       Action::CollapseOrParent,  Action::ExpandOrFirstChild,
    Action::ExtendSelectionUp,   Action::ExtendSelectionDown, Action::GoBack,            Action::GoForward,
    Action::GoUp,                Action::CycleViewMode,       Action::CycleViewModeBack,
};

// While a pane's filter field has the keyboard, these actions move in the
// pane's list instead of editing the field.
inline constexpr std::array<Action, 8> kFilterFieldActions = {
    Action::MoveFocusUp,       Action::MoveFocusDown,       Action::MoveFocusPageUp,       Action::MoveFocusPageDown,
    Action::ExtendSelectionUp, Action::ExtendSelectionDown, Action::ExtendSelectionPageUp, Action::ExtendSelectionPageDown,
};

inline bool action_in(std::span<const Action> set, Action action) {
  return std::find(set.begin(), set.end(), action) != set.end();
}

}  // namespace quorin::ui
