#include "ui/window/input/confirm_dialog_input.h"

#include <string>

#include <gtest/gtest.h>

#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using platform::KeyInput;
using platform::PhysicalKey;

KeyInput key_of(KeyCode code, bool released = false) {
  KeyInput key;
  key.physical_key = PhysicalKey::of(code);
  key.released = released;
  return key;
}

// Only a dismissing press answers the question: Enter (the keypad's too)
// accepts, Escape or a letter cancels; the release of the Enter that
// opened it, a modifier alone and F13 leave it waiting.
TEST(ConfirmDialogKey, OnlyADismissingPressAnswers) {
  struct Case {
    const char* what;
    KeyInput key;
    bool taken;
    bool open_after;
    int accepted;
  };
  const Case cases[] = {
      {"Enter released", key_of(KeyCode::Enter, true), false, true, 0},
      {"Shift alone", key_of(KeyCode::ShiftLeft), false, true, 0},
      {"F13", key_of(KeyCode::F13), false, true, 0},
      {"Enter", key_of(KeyCode::Enter), true, false, 1},
      {"keypad Enter", key_of(KeyCode::NumpadEnter), true, false, 1},
      {"Escape", key_of(KeyCode::Escape), true, false, 0},
      {"a letter", key_of(KeyCode::KeyB), true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiState ui;
    int accepted = 0;
    open_confirm_dialog(ui, ConfirmKind::rename_clash, "Rename?", "", [&accepted](UiState&) { ++accepted; });
    EXPECT_EQ(confirm_dialog_key(ui, c.key), c.taken);
    EXPECT_EQ(ui.confirm_dialog.open, c.open_after);
    EXPECT_EQ(accepted, c.accepted);
  }
  UiState closed;
  EXPECT_FALSE(confirm_dialog_key(closed, key_of(KeyCode::Enter)));
}

}  // namespace
}  // namespace quorin::ui
