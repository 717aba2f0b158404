/*
 * Checks the table that maps each action to its runner, and the ways into it. A key press goes
 * through handle_window_key, run_action starts a runner directly, and action_enabled tells whether
 * an action applies to the focused tab. Runners change the UI state themselves and ask a
 * WindowHost for the rest, so a recording host shows which requests were made and in what order.
 */
#include "ui/window/actions/action_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_clipboard/file_clipboard.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/views/panes/pane.h"
#include "ui/window/input/key_routing.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using store::Action;

// Records what the window room asks of the window around it.
class FakeHost : public WindowHost {
 public:
  std::vector<std::string> calls;

  void repaint() override { calls.emplace_back("repaint"); }
  void sync_ime_allowed() override { calls.emplace_back("ime allowed"); }
  void sync_ime_area() override { calls.emplace_back("ime area"); }
  void refresh_cursor() override { calls.emplace_back("cursor"); }
  // The getters and the bool calls give fixed answers and leave no entry in calls, so comparing
  // calls says nothing about them.
  PaneLayout pane_layout() const override { return {}; }
  float focused_list_height() const override { return 0.0F; }
  CursorMoveGeometry cursor_move_geometry() const override { return {}; }
  void open_new_window() override { calls.emplace_back("new window"); }
  void refilter_other_windows() override { calls.emplace_back("refilter others"); }
  FolderPickerServices folder_picker_services() override { return {}; }
  void context_menu_key(const platform::KeyInput&) override { calls.emplace_back("menu key"); }
  void open_context_menu_at_cursor() override { calls.emplace_back("open menu"); }
  bool open_tag_menu_at_cursor() override { return false; }
  bool terminal_key(const platform::KeyInput&) override { return false; }
};

class ActionTableTest : public quorin::testing::UiWindowTest {
 protected:
  ActionTableTest() {
    // The key map and the file clipboard outlive a single test, so both are put into a known state
    // before the window opens.
    store::reset_key_map();
    file_clipboard::clear_file_clipboard();
    dir.write("a/f1", "x");
    open_window(at("a"));
  }
  ~ActionTableTest() override { file_clipboard::clear_file_clipboard(); }

  // Built from the fixture's own members, so a test can read the effects of a run from ui and
  // host.calls.
  WindowContext window() { return WindowContext{ui, fonts, ctx, host}; }

  text::FontContext fonts = text::testing::pinned_fonts();
  FakeHost host;
};

TEST_F(ActionTableTest, EachActionHasItsRowInIdOrder) {
  const auto rows = action_table();
  ASSERT_EQ(rows.size(), store::kActionCount);
  for (std::size_t id = 0; id < rows.size(); ++id) {
    // An action's id is also its row index, so a new action needs its row at exactly that
    // position.
    EXPECT_EQ(store::action_id(rows[id].action), id);
    EXPECT_NE(rows[id].run, nullptr);
  }
  // The chord is reachable through the table and through the store, and both must give the same
  // one.
  EXPECT_EQ(action_default_chord(action_row(Action::NewTab)), store::default_chord(store::action_id(Action::NewTab)));
}

TEST_F(ActionTableTest, ControlTOpensATabThroughTheRouterAndTheTable) {
  platform::KeyInput key;
  key.physical_key = platform::PhysicalKey::of(KeyCode::KeyT);
  key.text = "t";
  // The router takes held modifiers from the UI state, not from the key event, so Control is set
  // here.
  ui.keyboard.modifiers = platform::kModControl;
  EXPECT_EQ(handle_window_key(window(), key), KeyConsumer::KeyBinding);
  EXPECT_EQ(pane().tabs.size(), 2U);
  EXPECT_EQ(host.calls, std::vector<std::string>{"repaint"});
}

TEST_F(ActionTableTest, RunnersAskTheHostForWhatLiesOutsideTheWindow) {
  struct Case {
    Action action;
    std::vector<std::string> calls;
  };
  // Whole vectors are compared, so the order counts as well: the IME request has to come before
  // the repaint.
  const std::vector<Case> cases = {
      {Action::NewWindow, {"new window"}},
      {Action::ContextMenu, {"open menu", "repaint"}},
      {Action::FocusSidebarSearch, {"ime allowed", "repaint"}},
      {Action::SearchModeRegex, {"refilter others", "repaint"}},
      {Action::TogglePalette, {}},    // taken by the router before the table
      {Action::QuitApp, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(store::action_name(c.action)));
    // Host and UI are shared by all cases. The calls are cleared each time, while changes to ui
    // carry over to the next case.
    host.calls.clear();
    run_action(window(), c.action);
    EXPECT_EQ(host.calls, c.calls);
  }
  // Quitting makes no host call; this flag is its only trace here.
  EXPECT_TRUE(ui.request_quit);
}

TEST_F(ActionTableTest, NeedsFollowTheFocusedTab) {
  const auto enabled = [&](Action action) {
    const bool one = action_enabled(ui, action);
    // Bit n of the mask stands for the action with id n. Every query compares the single answer
    // with the mask, so the two cannot drift apart for the actions asked here.
    EXPECT_EQ(one, ((enabled_actions(ui) >> store::action_id(action)) & 1U) != 0) << store::action_name(action);
    return one;
  };
  EXPECT_TRUE(enabled(Action::NewTab));
  EXPECT_TRUE(enabled(Action::PasteFiles));
  EXPECT_TRUE(enabled(Action::GoUp));       // a folder tab
  EXPECT_TRUE(enabled(Action::NewFolder));  // an absolute location
  // The new window has no history, no cursor and no selection, so these four have nothing to work
  // on.
  EXPECT_FALSE(enabled(Action::GoBack));
  EXPECT_FALSE(enabled(Action::GoForward));
  EXPECT_FALSE(enabled(Action::CopyFiles));
  EXPECT_FALSE(enabled(Action::DeletePermanent));
  // A cursor is enough for copying and renaming; nothing gets selected.
  tab().cursor = at("a/f1");
  EXPECT_TRUE(enabled(Action::CopyFiles));
  EXPECT_TRUE(enabled(Action::Rename));
}

}  // namespace
}  // namespace quorin::ui
