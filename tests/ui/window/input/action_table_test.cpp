/*
 * Tests the step from a key press to an action and from an action to its effect. A key goes
 * through handle_window_key, or an action is handed to run_action directly; the effect then shows
 * in the ui state or in the host stub, which records each request as a word in host.calls. The
 * last test reads the mask of enabled actions instead of running them.
 */
#include "ui/window/input/action_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_clipboard/file_clipboard.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_table.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using store::Action;

class ActionTableTest : public quorin::testing::HostedWindowTest {
 protected:
  // The key map and the file clipboard are shared by the whole process, so each test starts by
  // putting both back.
  ActionTableTest() {
    store::reset_key_map();
    file_clipboard::clear_file_clipboard();
    dir.write("a/f1", "x");
    open_window(at("a"));
  }
  ~ActionTableTest() override { file_clipboard::clear_file_clipboard(); }
};

TEST_F(ActionTableTest, ControlTOpensATabThroughTheRouterAndTheTable) {
  platform::KeyInput key;
  key.physical_key = platform::PhysicalKey::of(KeyCode::KeyT);
  key.text = "t";
  // The modifiers live in the window's keyboard state, not in the key event, and must be set
  // before the key is handled.
  ui.keyboard.modifiers = platform::kModControl;
  EXPECT_EQ(handle_window_key(window(), key), KeyConsumer::KeyBinding);
  EXPECT_EQ(pane().tabs.size(), 2U);
  // The pointer's shape is shown after every key (here for the first time).
  EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint", "cursor"}));
}

TEST_F(ActionTableTest, RunnersAskTheHostForWhatLiesOutsideTheWindow) {
  struct Case {
    Action action;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {Action::NewWindow, {"new window"}},
      {Action::FocusSidebarSearch, {"ime on", "repaint"}},
      {Action::SearchModeRegex, {"refilter others", "repaint"}},
      {Action::TogglePalette, {}},    // taken by the router before the table
      {Action::QuitApp, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(store::action_name(c.action)));
    // All cases run on one window, so the record is emptied to keep each list to its own action.
    host.calls.clear();
    run_action(window(), c.action);
    EXPECT_EQ(host.calls, c.calls);
  }
  // Quitting asks nothing of the host; it leaves this flag behind.
  EXPECT_TRUE(ui.request_quit);
}

TEST_F(ActionTableTest, TheMenuKeyOpensTheFolderMenuWithoutACursorRow) {
  tab().cursor.reset();
  run_action(window(), Action::ContextMenu);
  EXPECT_TRUE(ui.context_menu.open);
  EXPECT_EQ(ui.context_menu.kind, MenuKind::background);
  EXPECT_EQ(ui.context_menu.targets, std::vector<std::string>{at("a")});
  EXPECT_EQ(host.calls.back(), "repaint");
}

TEST_F(ActionTableTest, NeedsFollowTheFocusedTab) {
  // The mask holds one bit per action: for an action with id 5 it is shifted right by 5 and the
  // lowest bit is read.
  const auto enabled = [&](Action action) { return ((enabled_actions(ui) >> store::action_id(action)) & 1U) != 0; };
  EXPECT_TRUE(enabled(Action::NewTab));
  EXPECT_TRUE(enabled(Action::PasteFiles));
  EXPECT_TRUE(enabled(Action::GoUp));       // a folder tab
  EXPECT_TRUE(enabled(Action::NewFolder));  // an absolute location
  EXPECT_FALSE(enabled(Action::GoBack));
  EXPECT_FALSE(enabled(Action::GoForward));
  EXPECT_FALSE(enabled(Action::CopyFiles));
  EXPECT_FALSE(enabled(Action::DeletePermanent));
  // Putting the cursor on a file is enough to enable copying; nothing is selected here.
  tab().cursor = at("a/f1");
  EXPECT_TRUE(enabled(Action::CopyFiles));
  EXPECT_TRUE(enabled(Action::Rename));
}

}  // namespace
}  // namespace quorin::ui
