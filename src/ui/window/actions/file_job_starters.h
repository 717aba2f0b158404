#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The focused tab's folder when it is a folder on disk.
std::optional<std::string> focused_disk_folder(const UiState& ui);

// The paths an action on the focused tab works on: its selected items in row
// order, else its cursor item, else none.
std::vector<std::string> focused_file_targets(const UiState& ui);

// Pastes the file clipboard into the folder: a copy, or a move of cut items,
// after which the clipboard is emptied so a second paste copies. False when
// the clipboard is empty or the folder is not a folder on disk.
bool start_paste_into(const UiState& ui, const std::string& folder);
// Moves the paths to the Trash on a job.
void start_trash(const UiState& ui, const std::vector<std::string>& paths);
// Deletes the paths for good on a job; only for a confirmed request.
void start_delete_permanently(const UiState& ui, const std::vector<std::string>& paths);
// Asks "Permanently delete these {n} items?" and, once accepted, removes the
// Trash items (Trash-item locations) for good on a job thread.
void confirm_trash_purge(UiState& ui, std::vector<std::string> items);
// Creates "untitled folder" (or the next free numbered name) in the folder,
// off the UI thread; the wake-up that follows selects it and opens its
// name for typing.
void start_new_folder(const UiState& ui, const std::string& folder);

}  // namespace quorin::ui
