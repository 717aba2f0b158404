/*
 * Answers an open confirmation dialog from the keyboard or pointer by ending in either the accept
 * or the dismiss step.
 */
#include "ui/window/input/confirm_dialog_input.h"

#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/overlays/dialogs/confirm_dialog_geometry.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

bool confirm_dialog_key(UiState& ui, const platform::KeyInput& key) {
  if (!ui.confirm_dialog.open || !is_dismissing_key(key)) return false;
  if (is_key(key, platform::KeyCode::Enter)) {
    accept_confirm_dialog(ui);
  } else {
    dismiss_confirm_dialog(ui);
  }
  return true;
}

bool confirm_dialog_press(UiState& ui, float window_width, float window_height, float x, float y) {
  if (!ui.confirm_dialog.open) return false;
  const ConfirmDialogHit hit = confirm_dialog_hit(ui.confirm_dialog, window_width, window_height, x, y);
  // Only button 1 accepts; another button fails this test and, not being plain Inside, falls to
  // the dismissal below together with outside presses.
  if (hit.kind == ConfirmDialogHit::Kind::Button && hit.button == 1) {
    accept_confirm_dialog(ui);
  } else if (hit.kind != ConfirmDialogHit::Kind::Inside) {
    dismiss_confirm_dialog(ui);
  }
  return true;
}

}  // namespace quorin::ui
