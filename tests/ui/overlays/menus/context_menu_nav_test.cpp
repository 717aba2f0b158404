/*
 * Exercises how keys and the pointer move through an open context menu, open its submenus and
 * produce the action to run. The handlers change the menu's `highlight`, `open_path` and `visible`
 * state and return an action, which the tests inspect without running it. Paths are item indexes
 * from the root down, with separators counted, so {3, 2} is the third entry in the submenu of root
 * item 3. In a customisable menu a press on a root item is remembered and acts at the release,
 * while submenu items and search results act at the press.
 */
#include "ui/overlays/menus/context_menu_nav.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/pinned_fonts.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "support/test_keys.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using Path = std::vector<std::size_t>;

using quorin::testing::press;

// Alpha, -, Beta (disabled), Cherry > [One, -, Two], Delta.
class ContextMenuNav : public ::testing::Test {
 protected:
  // Separators take an index, so the root items sit at Alpha 0, Beta 2, Cherry 3 and Delta 4, and
  // Cherry's children at One 0 and Two 2. Changing this list shifts the paths and pixel offsets
  // used below.
  ContextMenuNav() {
    std::vector<MenuItem> items;
    items.push_back(push_enabled_menu_item(fonts, "Alpha", "alpha"));
    items.push_back(menu_separator());
    items.push_back(push_menu_item(fonts, "Beta", "beta", false));
    MenuItem cherry = new_submenu_item(fonts, "Cherry", "cherry", false);
    // The submenu is optional, so it needs an empty vector before children can be added through
    // it.
    cherry.submenu = std::vector<MenuItem>{};
    cherry.submenu->push_back(push_enabled_menu_item(fonts, "One", "one"));
    cherry.submenu->push_back(menu_separator());
    cherry.submenu->push_back(push_enabled_menu_item(fonts, "Two", "two"));
    items.push_back(std::move(cherry));
    items.push_back(push_enabled_menu_item(fonts, "Delta", "delta"));
    menu.texts = shape_context_menu_texts(fonts);
    show_menu(menu, std::move(items), 100, 100);
  }

  MenuKeyOutcome key(KeyCode code, std::string text = {}) {
    return menu_key(menu, press(code, std::move(text)), 0, view);
  }
  // Gives an empty string for an action that is not a command, so a wrong action shows up as a
  // failed comparison.
  static std::string command_of(const MenuAction& action) {
    const auto* command = std::get_if<menu_action::Command>(&action);
    return command != nullptr ? std::string(command->id) : std::string();
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  ContextMenu menu;
  // Layout and pointer calls must share this size, since the test points are taken from the
  // laid-out panels.
  MenuViewport view{.width = 800, .height = 600};
};

TEST_F(ContextMenuNav, ArrowsWalkTheSelectableRowsAndWrap) {
  key(KeyCode::ArrowUp);  // no highlight: the last row
  EXPECT_EQ(menu.highlight, Path{4});
  key(KeyCode::ArrowDown);  // wraps to the first
  EXPECT_EQ(menu.highlight, Path{0});
  key(KeyCode::ArrowDown);  // the separator is skipped, a disabled row is not
  EXPECT_EQ(menu.highlight, Path{2});
  key(KeyCode::ArrowDown);
  EXPECT_EQ(menu.highlight, Path{3});
  // Reaching Cherry with an arrow only highlights it; its submenu stays closed until it is asked
  // for.
  EXPECT_TRUE(menu.open_path.empty());
}

TEST_F(ContextMenuNav, RightOpensASubmenuAndLeftComesBack) {
  menu.highlight = Path{3};
  EXPECT_TRUE(key(KeyCode::ArrowRight).changed);
  EXPECT_EQ(menu.open_path, Path{3});
  // Opening with the keyboard moves the highlight to the first child.
  EXPECT_EQ(menu.highlight, (Path{3, 0}));
  key(KeyCode::ArrowDown);
  // Down skips the separator at 1 and, in the next step, wraps from Two to One inside the submenu
  // rather than going on to Delta.
  EXPECT_EQ(menu.highlight, (Path{3, 2}));
  key(KeyCode::ArrowDown);
  EXPECT_EQ(menu.highlight, (Path{3, 0}));
  EXPECT_EQ(layout_menu_panels(menu, view.width, view.height).size(), 2u);
  key(KeyCode::ArrowLeft);
  EXPECT_EQ(menu.highlight, Path{3});
  EXPECT_TRUE(menu.open_path.empty());
}

TEST_F(ContextMenuNav, EnterRunsTheHighlightedItemOnlyWhenEnabled) {
  // Without a highlight Enter has nothing to run, and on the disabled Beta it does nothing either.
  EXPECT_TRUE(std::holds_alternative<menu_action::Nothing>(key(KeyCode::Enter).action));
  menu.highlight = Path{2};
  EXPECT_TRUE(std::holds_alternative<menu_action::Nothing>(key(KeyCode::Enter).action));
  menu.highlight = Path{4};
  EXPECT_EQ(command_of(key(KeyCode::Enter).action), "delta");
  menu.highlight = Path{3};
  // On a parent, Enter opens the submenu and highlights its first child, so a second Enter runs
  // "one".
  EXPECT_TRUE(std::holds_alternative<menu_action::SubmenuOpened>(key(KeyCode::Enter).action));
  EXPECT_EQ(menu.highlight, (Path{3, 0}));
  EXPECT_EQ(command_of(key(KeyCode::Enter).action), "one");
}

// Typed characters, deletions and Control chords are the search field's;
// a composition takes every key, and Escape empties the search before it
// closes the menu.
TEST_F(ContextMenuNav, TypingGoesToTheSearchFieldAndEscapeClearsBeforeItCloses) {
  // `menu_key` only reports that the key belongs to the search field and inserts nothing itself:
  // the search is still empty at the ArrowRight check.
  EXPECT_TRUE(key(KeyCode::KeyD, "d").to_search_field);
  EXPECT_TRUE(key(KeyCode::Backspace).to_search_field);
  EXPECT_FALSE(key(KeyCode::ArrowRight).to_search_field);  // no search text: submenus

  text::insert_text(menu.search, "d", fonts);
  // Needed after a change to the search text: it rebuilds `visible` and the highlight. Of the root
  // labels only Delta contains a "d", so index 4 is left.
  reset_menu_navigation(menu);
  EXPECT_EQ(menu.visible, std::vector<std::size_t>{4});
  EXPECT_EQ(menu.highlight, Path{4});
  EXPECT_TRUE(key(KeyCode::ArrowLeft).to_search_field);  // with search text: the caret

  text::set_preedit(menu.search, "x", fonts);
  const MenuKeyOutcome composing = key(KeyCode::Escape);
  // During a composition Escape is neither passed on nor acted upon, so the search text survives.
  EXPECT_FALSE(composing.to_search_field || composing.changed);
  EXPECT_EQ(menu.search.text, "d");
  text::clear_preedit(menu.search, fonts);

  // The first Escape only empties the search and brings back the five root entries, separator
  // included; the second one closes the menu.
  EXPECT_TRUE(std::holds_alternative<menu_action::Nothing>(key(KeyCode::Escape).action));
  EXPECT_TRUE(menu.search.text.empty());
  EXPECT_EQ(menu.visible.size(), 5u);
  EXPECT_TRUE(std::holds_alternative<menu_action::Close>(key(KeyCode::Escape).action));
}

TEST_F(ContextMenuNav, HoverOpensSubmenusAndAPressOutsideCloses) {
  // The panels stay in a variable because `root` refers into them.
  const std::vector<MenuPanel> panels = layout_menu_panels(menu, view.width, view.height);
  const MenuPanel& root = panels.front();
  // Row tops: Alpha 0, separator 26, Beta 35, Cherry 61, Delta 87.
  const float x = root.x + 30;
  // Cherry's top is 26 + 9 + 26 = 61: Alpha, the separator and Beta. Ten pixels more lands inside
  // its 26-pixel row.
  const float cherry_y = root.rows_top() + 61 + 10;
  EXPECT_TRUE(menu_pointer_moved(menu, view, x, cherry_y));
  EXPECT_EQ(menu.open_path, Path{3});
  // Hover opens the submenu but keeps the highlight on the parent, unlike ArrowRight.
  EXPECT_EQ(menu.highlight, Path{3});
  EXPECT_TRUE(std::holds_alternative<menu_action::Close>(menu_pointer_pressed(menu, view, 2, 2)));
}

// Row tops in the root panel: Alpha 0, separator 26, Beta 35, Cherry 61, Delta 87.
// A menu of a customisable kind, so that a press on a root row waits for
// its release.
class ContextMenuClick : public ContextMenuNav {
 protected:
  ContextMenuClick() { menu.kind = MenuKind::files; }
  // Laid out anew at each call, so the points follow the menu's current state.
  MenuPanel root() const { return layout_menu_panels(menu, view.width, view.height).front(); }
  float x() const { return root().x + 30; }
  float row_y(float top) const { return root().rows_top() + top + 10; }
  MenuAction press_row(float top) { return menu_pointer_pressed(menu, view, x(), row_y(top)); }
  std::optional<MenuAction> release_row(float top) { return menu_pointer_released(menu, view, x(), row_y(top)); }
  // Separates two outcomes: an empty optional means no press was waiting, while Nothing means a
  // press was waiting and its release ran no item.
  static bool is_nothing(const std::optional<MenuAction>& a) {
    return a && std::holds_alternative<menu_action::Nothing>(*a);
  }
};

TEST_F(ContextMenuClick, ATopLevelItemIsHighlightedAtThePressAndRunsAtTheReleaseOverIt) {
  // The press only highlights the item and remembers it; the command comes from the release.
  EXPECT_TRUE(std::holds_alternative<menu_action::Nothing>(press_row(87)));
  EXPECT_EQ(menu.highlight, Path{4});
  const std::optional<MenuAction> released = release_row(87);
  ASSERT_TRUE(released);
  EXPECT_EQ(command_of(*released), "delta");
  EXPECT_FALSE(menu_pointer_released(menu, view, x(), row_y(87))) << "a release without its press does nothing";
}

TEST_F(ContextMenuClick, AReleaseAwayFromThePressedItemRunsNothing) {
  struct Case {
    const char* name;
    float x, y;
  };
  const std::vector<Case> cases = {
      {"another item", x(), row_y(0)},
      {"outside every panel", 2, 2},
      {"the panel's blank part", x(), row_y(26)},
  };
  // A release uses up the press wherever it lands, so each case starts with a new press on Delta.
  // The second release, though over Delta, then finds no press waiting.
  for (const Case& c : cases) {
    press_row(87);
    EXPECT_TRUE(is_nothing(menu_pointer_released(menu, view, c.x, c.y))) << c.name;
    EXPECT_TRUE(menu.open) << c.name;
    EXPECT_FALSE(menu_pointer_released(menu, view, x(), row_y(87))) << c.name << ": the press is spent";
  }
  press_row(35);  // disabled: highlighted, runs nothing
  EXPECT_EQ(menu.highlight, Path{2});
  // A disabled row still remembers its press, so the release reports Nothing instead of an empty
  // result.
  EXPECT_TRUE(is_nothing(release_row(35)));
}

TEST_F(ContextMenuClick, AParentOpensItsSubmenuAtThePressAndItsChildrenActAtThePress) {
  EXPECT_TRUE(std::holds_alternative<menu_action::SubmenuOpened>(press_row(61)));
  EXPECT_EQ(menu.open_path, Path{3});
  EXPECT_TRUE(is_nothing(release_row(61))) << "the parent runs nothing at its release";

  // The last panel is the deepest one open, here Cherry's submenu.
  const MenuPanel sub = layout_menu_panels(menu, view.width, view.height).back();
  EXPECT_EQ(command_of(menu_pointer_pressed(menu, view, sub.x + 20, sub.rows_top() + 10)), "one");
  // The child already ran at its press and left nothing waiting for the release.
  EXPECT_FALSE(menu_pointer_released(menu, view, sub.x + 20, sub.rows_top() + 10));
}

TEST_F(ContextMenuClick, WhileSearchingATopLevelItemActsAtThePress) {
  text::insert_text(menu.search, "d", fonts);
  reset_menu_navigation(menu);
  ASSERT_EQ(menu.visible, std::vector<std::size_t>{4});
  // Delta is the only row left by the search, so it now sits at offset 0 instead of 87.
  EXPECT_EQ(command_of(press_row(0)), "delta");
  EXPECT_FALSE(release_row(0));
}

TEST_F(ContextMenuClick, OpeningOrClosingTheMenuForgetsAPress) {
  press_row(87);
  close_context_menu(menu);
  // The items are taken out and shown again at the same place, so offset 87 is Delta once more and
  // only the forgotten press can keep the release from running it.
  std::vector<MenuItem> items = std::move(menu.items);
  show_menu(menu, std::move(items), 100, 100);
  EXPECT_FALSE(release_row(87));
}

}  // namespace
}  // namespace quorin::ui
