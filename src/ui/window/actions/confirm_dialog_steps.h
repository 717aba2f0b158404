#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/overlays/dialogs/confirm_dialog.h"

namespace quorin::ui {

struct UiState;

// Opens the window's confirmation with the kind's question, replacing the
// texts of one that was still open and the step waiting for the same kind.
void open_confirm_dialog(UiState& state, ConfirmKind kind, std::string title, std::string body,
                         std::function<void(UiState&)> on_accept);

// The same for an operation of its own payload slot (the purge of Trash
// items asks the delete question but waits beside a deletion).
void open_confirm_dialog(UiState& state, ConfirmKind kind, ConfirmPayload payload, std::string title,
                         std::string body, std::function<void(UiState&)> on_accept);

// Asks before deleting the paths for good ("Permanently delete these {n}
// items?"); `start` deletes them once accepted. Nothing for no paths.
void confirm_delete_permanently(UiState& state, std::vector<std::string> paths,
                                std::function<void(const std::vector<std::string>&)> start);

// Closes the confirmation and runs its waiting steps (opening many items,
// the custom command, the deletion, the purge, the rename, in that order);
// false when none was open.
bool accept_confirm_dialog(UiState& state);

// Closes the confirmation without running anything; false when none was open.
bool dismiss_confirm_dialog(UiState& state);

}  // namespace quorin::ui
