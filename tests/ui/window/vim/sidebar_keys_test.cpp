// The sidebar's and the history drop-down's vim keys, driven through the
// window's key routing as a key press reaches them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "support/test_keys.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/chrome/sidebar/sidebar_fixture.h"
#include "ui/chrome/sidebar/sidebar_focus_order.h"
#include "ui/chrome/sidebar/sidebar_key_moves.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using quorin::testing::kCtrl;
using quorin::testing::press;
using Entry = SidebarFocusEntry;
using FK = SidebarFocusEntry::Kind;
using enum SidebarSectionKind;

std::uint8_t byte(SidebarSectionKind k) { return static_cast<std::uint8_t>(k); }

// A window in vim mode whose sidebar shows six sections of three rows,
// the Places rows being real folders.
class SidebarKeysTest : public quorin::testing::HostedWindowTest {
 protected:
  SidebarKeysTest() {
    for (const char* name : {"p0", "p1", "p2", "start"}) dir.mkdir(name);
    open_window(at("start"));
    *ui.sidebar = quorin::ui::testing::plain_sidebar(3);
    Sidebar& s = *ui.sidebar;
    std::vector<SidebarRow>& places = s.sections[quorin::ui::testing::index_of(s, Places)].rows;
    for (std::size_t r = 0; r < places.size(); ++r) places[r].path = at("p" + std::to_string(r));
    store::reset_key_map();
    store::reset_vim_scope(store::VimScope::FileView);
    store::reset_vim_scope(store::VimScope::Sidebar);
    store::vim_mode.set(true);
  }
  ~SidebarKeysTest() override { store::vim_mode.reset(); }

  KeyConsumer key(const std::string& text, std::uint32_t mods = 0, KeyCode code = KeyCode::KeyA) {
    ui.keyboard.modifiers = mods;
    return handle_window_key(window(), press(code, text));
  }
  KeyConsumer named(KeyCode code, std::uint32_t mods = 0) { return key("", mods, code); }
  void keys(const std::string& typed) {
    for (char c : typed) key(std::string(1, c));
  }
  std::size_t position() { return *focus_position(*ui.sidebar); }
  Entry focused() { return *focused_entry(*ui.sidebar); }
};

TEST_F(SidebarKeysTest, EntersMovesAndLeaves) {
  EXPECT_EQ(key("e"), KeyConsumer::VimLayer);  // the file view's FocusSidebar
  ASSERT_TRUE(focused_entry(*ui.sidebar));
  const std::size_t last = focus_order(*ui.sidebar).size() - 1;
  struct Case {
    const char* typed;
    std::size_t at;
  };
  const Case cases[] = {
      {"3j", 3}, {"k", 2}, {"G", last}, {"5G", 4}, {"gg", 0}, {"99999j", last},
  };
  for (const Case& c : cases) {
    keys(c.typed);
    EXPECT_EQ(position(), c.at) << c.typed;
    EXPECT_FALSE(ui.sidebar_vim.pending()) << c.typed;
  }
  // An unbound character is the sidebar's too: no binding or filter gets it.
  EXPECT_EQ(key("Q"), KeyConsumer::SidebarVim);
  EXPECT_EQ(position(), last);

  // Escape drops a count first, then gives the keyboard back; "e" comes
  // back to the same entry.
  keys("12");
  EXPECT_EQ(named(KeyCode::Escape), KeyConsumer::SidebarVim);
  EXPECT_FALSE(ui.sidebar_vim.pending());
  EXPECT_TRUE(focused_entry(*ui.sidebar));
  named(KeyCode::Escape);
  EXPECT_FALSE(focused_entry(*ui.sidebar));
  EXPECT_TRUE(ui.sidebar->focus.open);
  key("e");
  EXPECT_EQ(position(), last);
  // In the sidebar "e" leaves and hides it.
  key("e");
  EXPECT_FALSE(focused_entry(*ui.sidebar));
  EXPECT_FALSE(ui.sidebar->focus.open);
}

TEST_F(SidebarKeysTest, ArrowsStandForTheirLettersAndEnterOpensTheRow) {
  key("e");
  key("g");
  EXPECT_EQ(key("p"), KeyConsumer::SidebarVim);  // GotoPlaces
  EXPECT_EQ(focused(), (Entry{FK::SectionHeader, byte(Places), 0}));
  named(KeyCode::ArrowDown);
  named(KeyCode::ArrowDown);
  EXPECT_EQ(focused(), (Entry{FK::Row, byte(Places), 1}));
  named(KeyCode::ArrowUp);
  named(KeyCode::ArrowDown);
  named(KeyCode::Enter);
  EXPECT_EQ(tab().location, at("p1"));
  // Left goes from a top-level row to nothing above it: the focus stays.
  named(KeyCode::ArrowLeft);
  EXPECT_EQ(focused(), (Entry{FK::Row, byte(Places), 1}));
}

TEST_F(SidebarKeysTest, EscapeEmptiesTheQueryFirstAndKeepsTheKeyboard) {
  key("e");
  Sidebar& s = *ui.sidebar;
  s.filter.query = "abc";
  s.filter.field.text = "abc";
  s.filter.hit_count = 2;
  focus_entry_at(s, focus_order(s), 1);
  named(KeyCode::Escape);
  EXPECT_TRUE(s.filter.query.empty());
  EXPECT_EQ(position(), 0U);
  named(KeyCode::Escape);
  EXPECT_FALSE(focused_entry(s));
}

TEST_F(SidebarKeysTest, ControlKeysUnlessBound) {
  key("e");
  // Control+D moves half a panel; it is never the file view's.
  const std::size_t before = position();
  EXPECT_EQ(named(KeyCode::KeyD, kCtrl), KeyConsumer::SidebarVim);
  EXPECT_GT(position(), before);
  // Control+W waits for the leave direction; "h" completes it.
  ASSERT_TRUE(store::unbind_key_binding(store::action_id(store::Action::CloseTab)));
  EXPECT_EQ(named(KeyCode::KeyW, kCtrl), KeyConsumer::SidebarVim);
  EXPECT_EQ(ui.sidebar_vim.key, U'w');
  key("h");
  EXPECT_FALSE(focused_entry(*ui.sidebar));
  EXPECT_TRUE(ui.sidebar->focus.open);
}

// The create action on the Tags header makes a tag, whose name field opens,
// and the focus goes to the section's last row, where the new tag lands.
TEST_F(SidebarKeysTest, CreatingATagFocusesTheSectionsLastRow) {
  store::reset_tag_store_for_tests();
  store::change_tags([](store::TagStore& t) { store::create_tag(t, "Work", {}); });
  key("e");
  key("g");
  key("t");
  EXPECT_EQ(focused(), (Entry{FK::SectionHeader, byte(Tags), 0}));
  key("a");
  const Sidebar& s = *ui.sidebar;
  const std::size_t rows = s.sections[quorin::ui::testing::index_of(s, Tags)].rows.size();
  ASSERT_GE(rows, 2U);
  ASSERT_TRUE(s.tag_rename);
  EXPECT_EQ(s.tag_rename->row, rows - 1) << "the new tag is the last row";
  EXPECT_EQ(focused(), (Entry{FK::Row, byte(Tags), static_cast<std::uint32_t>(rows - 1)}));
  store::reset_tag_store_for_tests();
}

TEST_F(SidebarKeysTest, HeadersStepThroughTheirPanelsTabs) {
  Sidebar& s = *ui.sidebar;
  ASSERT_TRUE(drop_section_tab(s, Storage, {SectionDropTarget::Kind::Merge, quorin::ui::testing::index_of(s, Tags), 0}));
  key("e");
  key("g");
  key("t");
  EXPECT_EQ(focused(), (Entry{FK::SectionHeader, byte(Tags), 0}));
  key("l");  // the panel's next tab
  EXPECT_EQ(focused(), (Entry{FK::SectionHeader, byte(Storage), 0}));
  EXPECT_TRUE(section_is_shown(s, Storage));
  key("h");
  EXPECT_TRUE(section_is_shown(s, Tags));
  // The last header hops on to the last entry.
  key("G");
  key("{");
  const std::size_t header = position();
  EXPECT_EQ(focused().kind, FK::SectionHeader);
  key("}");
  EXPECT_EQ(position(), focus_order(s).size() - 1);
  EXPECT_GT(position(), header);
}

TEST(SidebarKeyMoves, HalfPageOfAPanel) {
  struct Case {
    float panel, header, row;
    std::size_t rows;
  };
  const Case cases[] = {
      {200, 0, 28, 3},     // 7 rows fit, half is 3
      {200, 27, 28, 3},    // 6 below the header
      {10, 27, 28, 1},     // shorter than its header
      {100, 27, 10, 1},    // rows count 20 px at least: 3 fit
      {1000, 27, 28, 17},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sidebar_half_page(c.panel, c.header, c.row), c.rows) << c.panel << " " << c.header << " " << c.row;
  }
}

TEST(SidebarKeyMoves, PanelStepsSkipPanelsWithNothingShown) {
  Sidebar s = quorin::ui::testing::plain_sidebar(1);
  s.hidden_here.push_back(s.sections[2].kind);  // panel 2 shows nothing now
  EXPECT_EQ(visible_panel_step(s, 1, 1), 3U);
  EXPECT_EQ(visible_panel_step(s, 3, -1), 1U);
  EXPECT_EQ(visible_panel_step(s, 0, -1), std::nullopt);
  EXPECT_EQ(visible_panel_step(s, 5, 1), std::nullopt);
}

// The history drop-down takes the file view's keys for its list.
class HistoryKeysTest : public SidebarKeysTest {
 protected:
  HistoryKeysTest() {
    for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6"}) {
      dir.mkdir(name);
      enter_folder(tab(), ctx, at(name));
    }
    pane().history_open = true;
  }
};

TEST_F(HistoryKeysTest, CountsJumpsAndEnter) {
  keys("5G");
  EXPECT_EQ(pane().history_highlight, 4U);  // the fifth entry
  keys("G");
  EXPECT_EQ(pane().history_highlight, tab().history.size() - 1);
  keys("2k");
  named(KeyCode::ArrowUp);
  EXPECT_EQ(pane().history_highlight, tab().history.size() - 4);
  const std::string chosen = std::string(tab().history[tab().history.size() - 4]);
  EXPECT_EQ(named(KeyCode::Enter), KeyConsumer::HistoryDropdownVim);
  EXPECT_FALSE(pane().history_open);
  EXPECT_EQ(std::string(tab().location), chosen);

  // Escape with a count only drops the count; again it closes the list.
  pane().history_open = true;
  keys("3");
  named(KeyCode::Escape);
  EXPECT_TRUE(pane().history_open);
  named(KeyCode::Escape);
  EXPECT_FALSE(pane().history_open);
}

}  // namespace
}  // namespace quorin::ui
