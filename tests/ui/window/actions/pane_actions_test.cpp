#include "ui/window/actions/pane_actions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/chrome/tabs/open_tabs.h"

#include "ui/window/actions/open_selection.h"

#include "fs/locations/location.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {
namespace {

using store::Action;

// A window on folder "a" holding one folder and four files, so its rows
// are: sub, f1, f2, f3, f4.
class PaneActionsTest : public quorin::testing::UiWindowTest {
 protected:
  PaneActionsTest() {
    for (const char* name : {"a/f1", "a/f2", "a/f3", "a/f4", "a/.dot"}) dir.write(name, "x");
    dir.mkdir("a/sub");
    open_window(at("a"));
  }
  ~PaneActionsTest() override { store::visibility_mode.set(saved_visibility); }

  ActionEffect run(Action action) { return run_pane_action(ui, ctx, action, CursorMoveGeometry{.page_rows = 2, .view = std::nullopt}); }

  std::uint8_t saved_visibility = store::visibility_mode();
};

TEST_F(PaneActionsTest, CursorMovesWalkTheRowsAndStopAtTheEnds) {
  ASSERT_EQ(tab().rows.size(), 5U);
  struct Step {
    Action action;
    const char* cursor;
    ActionEffect effect;
  };
  const std::vector<Step> steps = {
      {Action::MoveFocusDown, "a/sub", ActionEffect::Repaint},  // no cursor yet: the first row
      {Action::MoveFocusDown, "a/f1", ActionEffect::Repaint},
      {Action::MoveFocusPageDown, "a/f3", ActionEffect::Repaint},
      {Action::MoveFocusPageDown, "a/f4", ActionEffect::Repaint},  // clamped to the last row
      {Action::MoveFocusPageDown, "a/f4", ActionEffect::None},     // nothing moved, no repaint
      {Action::MoveFocusDown, "a/f4", ActionEffect::Repaint},      // plain moves always repaint
      {Action::MoveFocusFirst, "a/sub", ActionEffect::Repaint},
      {Action::MoveFocusUp, "a/sub", ActionEffect::Repaint},
      {Action::MoveFocusPageUp, "a/sub", ActionEffect::None},
      {Action::MoveFocusLast, "a/f4", ActionEffect::Repaint},
      {Action::MoveFocusUp, "a/f3", ActionEffect::Repaint},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(store::action_name(step.action)) + " to " + step.cursor);
    EXPECT_EQ(run(step.action), step.effect);
    EXPECT_EQ(tab().cursor, at(step.cursor));
  }
}

TEST_F(PaneActionsTest, SelectAllTakesEveryRow) {
  EXPECT_EQ(run(Action::SelectAllVisible), ActionEffect::Repaint);
  EXPECT_EQ(tab().selection.size(), 5U);
  EXPECT_TRUE(tab().selection.contains(at("a/sub")));
}

TEST_F(PaneActionsTest, OpeningAFolderAndWalkingTheHistory) {
  run(Action::MoveFocusFirst);
  EXPECT_TRUE(open_selection(ui, ctx, {}));  // the cursor folder, nothing being selected
  EXPECT_EQ(tab().location, at("a/sub"));
  EXPECT_EQ(run(Action::GoBack), ActionEffect::Repaint);
  EXPECT_EQ(tab().location, at("a"));
  EXPECT_EQ(run(Action::GoBack), ActionEffect::None);  // the start of the history
  EXPECT_EQ(run(Action::GoForward), ActionEffect::Repaint);
  EXPECT_EQ(tab().location, at("a/sub"));
  EXPECT_EQ(run(Action::GoUp), ActionEffect::Repaint);
  EXPECT_EQ(tab().location, at("a"));
}

TEST_F(PaneActionsTest, NewTabsContinueHereAndTheTabActionsCycleAndCloseThem) {
  new_tab_here(window_panes(ui), ctx);
  Pane& pane = focused_pane(ui);
  ASSERT_EQ(pane.tabs.size(), 2U);
  EXPECT_EQ(pane.active, 1U);
  EXPECT_EQ(pane.tabs[1].location, at("a"));

  run(Action::NextTab);
  EXPECT_EQ(pane.active, 0U);  // wraps round
  run(Action::PrevTab);
  EXPECT_EQ(pane.active, 1U);

  EXPECT_EQ(run(Action::CloseTab), ActionEffect::Repaint);
  EXPECT_EQ(pane.tabs.size(), 1U);
  EXPECT_EQ(run(Action::CloseTab), ActionEffect::Repaint);  // the root pane keeps a start page
  ASSERT_TRUE(is_welcome_only(focused_pane(ui).tabs));
  EXPECT_EQ(run(Action::CloseTab), ActionEffect::None);

  // From the start page a new tab on This PC takes its place rather than
  // sitting beside it.
  new_tab_here(window_panes(ui), ctx);
  EXPECT_EQ(focused_pane(ui).tabs.size(), 1U);
  EXPECT_EQ(focused_pane(ui).tabs[0].location, "");
}

TEST_F(PaneActionsTest, ToggleHiddenListsAgainUnderTheNewRule) {
  store::visibility_mode.set(0);
  run(Action::ToggleHidden);
  EXPECT_EQ(store::visibility_mode(), 1);
  EXPECT_EQ(tab().rows.size(), 6U);
  store::visibility_mode.set(2);  // any shown form goes back to hidden
  run(Action::ToggleHidden);
  EXPECT_EQ(store::visibility_mode(), 0);
  EXPECT_EQ(tab().rows.size(), 5U);
}

TEST_F(PaneActionsTest, QuitIsLeftForTheWindowAndOthersAreNotThePanes) {
  EXPECT_EQ(run(Action::QuitApp), ActionEffect::None);
  EXPECT_TRUE(ui.request_quit);
  EXPECT_EQ(run(Action::CopyFiles), ActionEffect::NotHandled);
}

}  // namespace
}  // namespace quorin::ui
