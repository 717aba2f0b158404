#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "store/keys/action.h"

namespace quorin::app {

// The bound actions that work on files: Copy, Cut and Paste through the
// file clipboard, Undo, Move to Trash (Delete), Delete permanently and New
// Folder, on the focused pane's active tab. True when the action is one of
// these; false for every other action.
bool run_file_action(App& app, AppWindow& window, store::Action action);

// The paths an action on the focused tab works on: its selected items in row
// order, else its cursor item, else none.
std::vector<std::string> focused_file_targets(const ui::UiState& ui);

// Pastes the file clipboard into the folder: a copy, or a move of cut items,
// after which the clipboard is emptied so a second paste copies. False when
// the clipboard is empty or the folder is not a folder on disk.
bool start_paste_into(AppWindow& window, const std::string& folder);
// Moves the paths to the Trash on a job.
void start_trash(AppWindow& window, const std::vector<std::string>& paths);
// Deletes the paths for good on a job; only for a confirmed request.
void start_delete_permanently(AppWindow& window, const std::vector<std::string>& paths);
// Asks "Permanently delete these {n} items?" and, once accepted, removes the
// Trash items (Trash-item locations) for good on a job thread.
void confirm_trash_purge(AppWindow& window, std::vector<std::string> items);
// Creates "untitled folder" (or the next free numbered name) in the folder,
// off the UI thread.
void start_new_folder(AppWindow& window, const std::string& folder);

}  // namespace quorin::app
