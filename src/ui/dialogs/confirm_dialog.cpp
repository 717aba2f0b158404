#include "ui/dialogs/confirm_dialog.h"

#include <utility>

#include "ui/ui_state.h"

namespace quorin::ui {

void open_confirm_dialog(UiState& state, ConfirmKind kind, std::string title, std::string body,
                         std::function<void(UiState&)> on_accept) {
  state.confirm_dialog = ConfirmDialog{kind, std::move(title), std::move(body), std::move(on_accept)};
}

bool accept_confirm_dialog(UiState& state) {
  if (!state.confirm_dialog) return false;
  // Taken out first: the accept step may open another confirmation.
  ConfirmDialog dialog = std::move(*state.confirm_dialog);
  state.confirm_dialog.reset();
  if (dialog.on_accept) dialog.on_accept(state);
  return true;
}

bool dismiss_confirm_dialog(UiState& state) {
  if (!state.confirm_dialog) return false;
  state.confirm_dialog.reset();
  return true;
}

}  // namespace quorin::ui
