#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The focused tab's items that file work can take (its selection in row
// order, else its cursor item) that are still listed, leaving out empty
// paths, volume roots, places inside archives and items in the Trash.
std::vector<std::string> selected_real_paths(const UiState& ui);

// Puts `selected_real_paths` on the file clipboard, to copy or to cut;
// false, with the clipboard untouched, when there is nothing.
bool copy_selection(const UiState& ui, bool cut);

// Undoes the most recent file operation (one undo record) off the UI
// thread; the window is woken when it is done.
void undo_last(const UiState& ui);

// The focused tab's location when it is an absolute path.
std::optional<std::string> focused_folder_path(const UiState& ui);

}  // namespace quorin::ui
