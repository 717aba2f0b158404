/*
 * Checks that a confirmation holds one pending step, which accepting runs once and dismissing
 * drops.
 */
#include <gtest/gtest.h>

#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui_state.h"

namespace quorin::ui {
namespace {

TEST(ConfirmDialog, AcceptRunsTheStepOnceAndADismissRunsNothing) {
  UiState state;
  int runs = 0;
  open_confirm_dialog(state, ConfirmKind::open_many_items, "t", "b", [&](UiState&) { ++runs; });
  EXPECT_TRUE(dismiss_confirm_dialog(state));
  EXPECT_FALSE(accept_confirm_dialog(state));
  EXPECT_EQ(runs, 0);

  open_confirm_dialog(state, ConfirmKind::run_command, "t", "b", [&](UiState&) { ++runs; });
  EXPECT_TRUE(accept_confirm_dialog(state));
  EXPECT_FALSE(accept_confirm_dialog(state));
  EXPECT_EQ(runs, 1);
}

TEST(ConfirmDialog, AnAcceptStepMayOpenTheNextConfirmation) {
  UiState state;
  // The step writes a new dialog into the state while the first is being accepted. The first must
  // therefore be cleared before its step runs, since clearing it afterwards would wipe the second.
  open_confirm_dialog(state, ConfirmKind::run_many_processes, "first", "", [](UiState& s) {
    open_confirm_dialog(s, ConfirmKind::run_command, "second", "", nullptr);
  });
  ASSERT_TRUE(accept_confirm_dialog(state));
  ASSERT_TRUE(state.confirm_dialog.has_value());
  EXPECT_EQ(state.confirm_dialog->title, "second");
}

}  // namespace
}  // namespace quorin::ui
