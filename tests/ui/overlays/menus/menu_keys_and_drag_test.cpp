/*
 * Drives an open context menu through its key and pointer handlers and checks both the menu's
 * state and the action handed back. The handlers change the ContextMenu in place and tell the
 * caller what to do next, so the tests play the caller where a key belongs to the search field.
 * Pointer tests take their coordinates from the laid out panels instead of fixed screen positions.
 * Reordering also writes to the settings store, which the fixture resets around each of its tests.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/window_event.h"
#include "store/menus/menu_customization_ops.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/menus/context_menu_drag.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/menu_customize.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using Path = std::vector<std::size_t>;

// A file menu: Open (o), Rename (m), Batch Rename (b), Copy (c), all
// lettered, with its search key "/".
class MenuKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    store::reset_all_settings_for_tests();
    std::vector<MenuItem> items;
    items.push_back(push_enabled_menu_item(fonts, "Open", "open"));
    items.push_back(push_enabled_menu_item(fonts, "Rename", "rename"));
    items.push_back(push_enabled_menu_item(fonts, "Batch Rename", "batch_rename"));
    items.push_back(push_enabled_menu_item(fonts, "Copy", "copy_item"));
    // With these identities the saved order names the two rows "Open" and "Copy" instead of by
    // their ids "open" and "copy_item". They are set before customize_menu_items, which picks
    // letters by identity.
    items[0].identity = "Open";
    items[3].identity = "Copy";
    customize_menu_items(items, MenuKind::files, fonts);
    menu.texts = shape_context_menu_texts(fonts);
    show_menu(menu, std::move(items), 100, 100);
    // The kind makes the rows draggable and gives the menu its search key; with MenuKind::none a
    // press acts at once.
    menu.kind = MenuKind::files;
  }
  void TearDown() override { store::reset_all_settings_for_tests(); }

  MenuKeyOutcome type(KeyCode code, std::string text, std::uint32_t modifiers = 0) {
    platform::KeyInput key;
    key.physical_key = platform::PhysicalKey::of(code);
    // Keys that type nothing, such as Escape, leave the text unset instead of passing an empty
    // string.
    if (!text.empty()) key.text = std::move(text);
    return menu_key(menu, key, modifiers, view);
  }
  MenuKeyOutcome escape() { return type(KeyCode::Escape, ""); }
  // What the caller does with a key the menu hands to the search field.
  void search_for(std::string_view text) {
    text::insert_text(menu.search, text, fonts);
    reset_menu_navigation(menu);
  }
  static std::string command_of(const MenuAction& action) {
    const auto* command = std::get_if<menu_action::Command>(&action);
    // Any other action gives an empty string, so "" in an expectation means that no command ran.
    return command != nullptr ? std::string(command->id) : std::string();
  }
  static bool closes(const MenuKeyOutcome& out) { return std::holds_alternative<menu_action::Close>(out.action); }

  text::FontContext fonts = text::testing::pinned_fonts();
  ContextMenu menu;
  MenuViewport view{.width = 800, .height = 600};
};

TEST_F(MenuKeys, TheSearchKeyEntersSearchModeAndEscapeLeavesItBeforeClosing) {
  const MenuKeyOutcome slash = type(KeyCode::Slash, "/");
  EXPECT_TRUE(menu.search_mode);
  EXPECT_FALSE(slash.to_search_field) << "the search key types nothing";
  EXPECT_FALSE(menu_shows_search_hint(menu));
  // In search mode letters are search text, not accelerators.
  const MenuKeyOutcome r = type(KeyCode::KeyR, "r");
  EXPECT_TRUE(r.to_search_field);
  EXPECT_EQ(command_of(r.action), "");
  search_for("ren");
  // front() on an empty list would be undefined, so the test has to stop here if the search found
  // nothing.
  ASSERT_FALSE(menu.visible.empty());
  // visible holds indices into menu.items, and a highlight path starts with the same kind of
  // index, not with a row position.
  EXPECT_EQ(menu.highlight, Path{menu.visible.front()});
  EXPECT_EQ(menu.items[menu.visible.front()].text, "Rename");

  // One Escape clears the text, leaves search mode and brings back the four rows; the next one
  // closes the menu.
  EXPECT_FALSE(closes(escape()));
  EXPECT_TRUE(menu.search.text.empty());
  EXPECT_FALSE(menu.search_mode);
  EXPECT_EQ(menu.visible.size(), 4U);
  EXPECT_TRUE(closes(escape()));
}

TEST_F(MenuKeys, EscapeRightAfterTheSearchKeyKeepsTheMenuOpen) {
  type(KeyCode::Slash, "/");
  // Search mode uses up an Escape even when nothing has been typed yet.
  EXPECT_FALSE(closes(escape()));
  EXPECT_FALSE(menu.search_mode);
  EXPECT_TRUE(closes(escape()));
}

TEST_F(MenuKeys, ALetterActivatesItsItemAndCaseSensitivityIsHonoured) {
  struct Case {
    const char* name;
    std::string text;
    std::uint32_t modifiers;
    bool case_sensitive;
    std::string command;  // empty: the key goes to the search field
  };
  const std::vector<Case> cases = {
      {"m", "m", 0, false, "rename"},
      {"Shift+M folds", "M", platform::kModShift, false, "rename"},
      {"Shift+M case-sensitive", "M", platform::kModShift, true, ""},
      {"b", "b", 0, true, "batch_rename"},
      {"Control+m", "m", platform::kModControl, false, ""},
      {"unbound z", "z", 0, false, ""},
  };
  for (const Case& c : cases) {
    store::menu_accel_case_sensitive.set(c.case_sensitive);
    // Drops a highlight left by the previous case, so that each key starts from the same state.
    menu.highlight.reset();
    // The physical key is M even for "b" and "z", which shows that the typed text picks the item.
    const MenuKeyOutcome out = type(KeyCode::KeyM, c.text, c.modifiers);
    EXPECT_EQ(command_of(out.action), c.command) << c.name;
    // A key either runs an item or goes to the search field, so the two results are opposites.
    EXPECT_EQ(out.to_search_field, c.command.empty()) << c.name;
  }
}

TEST_F(MenuKeys, WithoutAccelerators_LettersAndTheSearchKeyAreSearchText) {
  store::menu_accel.set(false);
  EXPECT_TRUE(type(KeyCode::KeyM, "m").to_search_field);
  EXPECT_TRUE(type(KeyCode::Slash, "/").to_search_field);
  // With accelerators off the slash is ordinary text for the caller to insert, and the menu does
  // not switch modes by itself.
  EXPECT_FALSE(menu.search_mode);
}

// Root row tops: Open 0, Rename 26, Batch Rename 52, Copy 78.
class MenuDrag : public MenuKeys {
 protected:
  MenuPanel root() const { return layout_menu_panels(menu, view.width, view.height).front(); }
  float x() const { return root().x + 30; }
  // Rows are 26 px high, so 10 px below a row's top is well inside it: row_y(52) lands in Batch
  // Rename, which spans 52 to 78.
  float row_y(float top) const { return root().rows_top() + top + 10; }
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    // Reads the rows through visible, which gives the order on screen.
    for (std::size_t i : menu.visible) out.push_back(menu.items[i].text);
    return out;
  }
};

TEST_F(MenuDrag, AMoveOfUpTo4PxIsAClickAndFurtherIsADrag) {
  struct Case {
    float dx, dy;
    bool drag_lock;
    bool dragging;
    std::string released;  // the command the release runs
  };
  // Exactly 4 px still counts as a click. Under the drag lock a 5 px move starts no drag, yet it
  // is too far for a click, so the release runs nothing.
  const std::vector<Case> cases = {
      {3, 0, false, false, "open"},
      {0, 4, false, false, "open"},
      {5, 0, false, true, ""},
      {0, 5, true, false, ""},
  };
  for (const Case& c : cases) {
    store::menu_drag_lock.set(c.drag_lock);
    menu_pointer_pressed(menu, view, x(), row_y(0));
    menu_pointer_moved(menu, view, x() + c.dx, row_y(0) + c.dy);
    EXPECT_EQ(menu.drag.dragging, c.dragging) << c.dx << "," << c.dy;
    // Even the 5 px move down ends 15 px into the 26 px row. The pointer is still on Open, so an
    // empty result comes from the distance and not from another row.
    const std::optional<MenuAction> released = menu_pointer_released(menu, view, x() + c.dx, row_y(0) + c.dy);
    EXPECT_EQ(released ? command_of(*released) : "", c.released) << c.dx << "," << c.dy;
  }
}

TEST_F(MenuDrag, DroppingARowReordersTheMenuAndSavesTheOrder) {
  const std::uint64_t generation = store::settings_generation();
  menu_pointer_pressed(menu, view, x(), row_y(0));
  // Ten pixels exceed the click limit and start the drag; the next move carries the row to its new
  // place.
  menu_pointer_moved(menu, view, x(), row_y(0) + 10);
  menu_pointer_moved(menu, view, x(), row_y(52));
  EXPECT_TRUE(menu.row_motion);
  const std::optional<MenuAction> released = menu_pointer_released(menu, view, x(), row_y(52));
  ASSERT_TRUE(released);
  // A drop reports Nothing, not an empty optional: the release was used, but there is no command
  // to run.
  EXPECT_TRUE(std::holds_alternative<menu_action::Nothing>(*released));
  // Open is dropped on the third row, so Rename and Batch Rename each move up one and Copy stays.
  EXPECT_EQ(shown(), (std::vector<std::string>{"Rename", "Batch Rename", "Open", "Copy"}));
  EXPECT_EQ(menu.highlight, Path{0});
  // The complete order is saved, including rows that did not move.
  EXPECT_EQ(store::customized_menu(MenuKind::files).order,
            (std::vector<std::string>{"rename", "batch_rename", "Open", "Copy"}));
  EXPECT_GT(store::settings_generation(), generation);
  // The rows slide into place and the motion ends.
  for (int frame = 0; frame < 200 && menu.row_motion; ++frame) step_menu_row_motion(menu, 1.0F / 60);
  EXPECT_FALSE(menu.row_motion);
}

TEST_F(MenuDrag, EscapeEndsADragWithoutReorderingAndKeepsTheMenuOpen) {
  menu_pointer_pressed(menu, view, x(), row_y(0));
  menu_pointer_moved(menu, view, x(), row_y(78));
  ASSERT_TRUE(menu.drag.dragging);
  EXPECT_FALSE(closes(escape()));
  EXPECT_FALSE(menu.drag.dragging);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Open", "Rename", "Batch Rename", "Copy"}));
  EXPECT_TRUE(store::customized_menu(MenuKind::files).order.empty());
  // Escape also ended the press, so letting go over Copy must not run Copy.
  EXPECT_FALSE(menu_pointer_released(menu, view, x(), row_y(78)));
  EXPECT_TRUE(menu.row_motion) << "the dragged row glides back";
}

TEST_F(MenuDrag, ASearchedOrKindlessMenuActsAtThePress) {
  menu.kind = MenuKind::none;
  EXPECT_EQ(command_of(menu_pointer_pressed(menu, view, x(), row_y(26))), "rename");
  // The action was already returned by the press, so no item may be left waiting for a release to
  // run it again.
  EXPECT_FALSE(menu.pressed_item);
}

// Alpha, Cherry > [One, Two, Three], Delta: the pointer crossing Delta on
// its way to Cherry's open submenu keeps the submenu.
TEST(MenuSafeTriangle, HeadingForTheOpenSubmenuKeepsIt) {
  text::FontContext fonts = text::testing::pinned_fonts();
  ContextMenu menu;
  std::vector<MenuItem> items;
  items.push_back(push_enabled_menu_item(fonts, "Alpha", "alpha"));
  MenuItem cherry = new_submenu_item(fonts, "Cherry", "cherry", false);
  // submenu is optional and must hold a list before rows can be added through it.
  cherry.submenu = std::vector<MenuItem>{};
  for (const char* name : {"One", "Two", "Three", "Four"}) cherry.submenu->push_back(push_enabled_menu_item(fonts, name, name));
  items.push_back(std::move(cherry));
  items.push_back(push_enabled_menu_item(fonts, "Delta", "delta"));
  menu.texts = shape_context_menu_texts(fonts);
  show_menu(menu, std::move(items), 100, 100);
  const MenuViewport view{.width = 800, .height = 600};

  const MenuPanel root = layout_menu_panels(menu, view.width, view.height).front();
  // The middle of Cherry's row: it starts 26 px down and is 26 px high.
  const float x0 = root.x + 30, y0 = root.rows_top() + 26 + 13;
  menu_pointer_moved(menu, view, x0, y0);
  ASSERT_EQ(menu.open_path, Path{1});
  // The root panel comes first in the layout and the deepest open submenu last.
  const MenuPanel sub = layout_menu_panels(menu, view.width, view.height).back();
  // Nine tenths of the way to the submenu's left edge and one row down, which puts the pointer
  // over Delta.
  const float x1 = x0 + 0.9F * (sub.x - x0), y1 = y0 + 26;
  ASSERT_EQ(hit_test_menu(menu, view.width, view.height, x1, y1).path, Path{2}) << "the move crosses Delta";
  // At 90% of the way the triangle's lower edge has covered 90% of the drop to the submenu's
  // bottom. If row sizes change, this check and the one before fail first, so the test cannot pass
  // for the wrong reason.
  ASSERT_LT(y1, y0 + 0.9F * (sub.y + sub.height - y0)) << "inside the triangle";

  menu_pointer_moved(menu, view, x1, y1);
  EXPECT_EQ(menu.open_path, Path{1});
  EXPECT_EQ(menu.highlight, Path{1});
  // Straight down onto Delta leaves the triangle: Delta takes over.
  menu_pointer_moved(menu, view, x0, y0);
  // At x0 the triangle has no height yet, so any move straight down is outside it.
  menu_pointer_moved(menu, view, x0, y1);
  EXPECT_TRUE(menu.open_path.empty());
  EXPECT_EQ(menu.highlight, Path{2});
}

}  // namespace
}  // namespace quorin::ui
