/*
 * Checks the menu's data model without drawing: what the item constructors fill in, how index
 * paths find nested items, which items open submenus, how labels and identities are recognised,
 * and what replacing or clearing the items does to navigation. Path and submenu tests share the
 * nested() tree, which has a separator on two levels and one empty child list for the edge cases.
 */
#include "ui/overlays/menus/context_menu.h"

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "text/pinned_fonts.h"

namespace quorin::ui {
namespace {

class MenuModel : public ::testing::Test {
 protected:
  text::FontContext fonts = text::testing::pinned_fonts();

  // Open ▸ [A, separator, B ▸ [C]], separator, Rename, Empty ▸ []
  std::vector<MenuItem> nested() {
    // Built from the innermost list outwards, so that each finished child list can be moved into
    // its parent. Root indexes are Open 0, separator 1, Rename 2 and Empty 3; inside Open, B is at
    // 2.
    MenuItem inner = new_plain_item(fonts, "B");
    inner.submenu = std::vector<MenuItem>{new_plain_item(fonts, "C")};
    MenuItem open = new_submenu_item(fonts, "Open", "open", true);
    open.submenu = std::vector<MenuItem>{new_plain_item(fonts, "A"), menu_separator(), std::move(inner)};
    std::vector<MenuItem> items;
    items.push_back(std::move(open));
    items.push_back(menu_separator());
    items.push_back(push_enabled_menu_item(fonts, "Rename", "rename"));
    items.push_back(new_identity_submenu_item(fonts, "Empty", "empty_menu", {}));
    return items;
  }
};

TEST_F(MenuModel, ConstructorsSetIdsIdentitiesAndFlags) {
  const MenuItem rename = push_menu_item(fonts, "Rename", "rename", false);
  EXPECT_EQ(rename.id, "rename");
  // push_menu_item uses the one name for both id and identity_id, while new_submenu_item below
  // sets the id alone.
  EXPECT_EQ(rename.identity_id, "rename");
  EXPECT_FALSE(rename.enabled);
  ASSERT_TRUE(rename.label.has_value());
  EXPECT_GT(text::text_width(*rename.label), 0.0F);

  const MenuItem sub = new_submenu_item(fonts, "Open", "open", true);
  EXPECT_EQ(sub.id, "open");
  EXPECT_FALSE(sub.identity_id.has_value());
  EXPECT_TRUE(sub.bold && sub.enabled);

  const MenuItem header = new_header_item(fonts, "3 items");
  EXPECT_FALSE(header.enabled);
  // With no id and not enabled, a header is plain text in the menu.
  EXPECT_FALSE(header.id.has_value());

  const MenuItem option = new_view_option_item(fonts, "Size", true, 0, 5);
  EXPECT_TRUE(option.checked && option.enabled);
  ASSERT_TRUE(option.view_option.has_value());
  EXPECT_EQ(option.view_option->value, 5);

  EXPECT_TRUE(menu_separator().is_separator());
  EXPECT_EQ(menu_separator().accel, kNoAccel);
}

TEST_F(MenuModel, ExtractItemsNameTheirArchiverOrSayWhatIsMissing) {
  // The language is process-wide and the tooltip is compared word for word, so English is set here
  // and the previous language put back at the end.
  const i18n::Language previous = i18n::current_language();
  i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  const MenuItem found = new_extract_item(fonts, "Extract Here", "extract_here", "7-Zip");
  EXPECT_TRUE(found.enabled);
  ASSERT_TRUE(found.detail.has_value());
  EXPECT_EQ(found.detail->text, "7-Zip");
  EXPECT_EQ(found.id, "extract_here");

  // Without an archiver name the item is still made, but disabled, and its tooltip tells what to
  // install.
  const MenuItem missing = new_extract_item(fonts, "Extract Here", "extract_here", std::nullopt);
  EXPECT_FALSE(missing.enabled);
  EXPECT_FALSE(missing.detail.has_value());
  EXPECT_EQ(missing.tooltip, "7-Zip or WinRAR not found\nInstall either to extract RAR archives");
  i18n::set_language(previous);
}

TEST_F(MenuModel, PathsNeverLandOnSeparatorsOrMissingChildren) {
  const std::vector<MenuItem> items = nested();
  struct Case {
    // One index per level, from the root list inwards: {0, 2, 0} goes through Open and B to C.
    std::vector<std::size_t> path;
    const char* expected;  // nullptr: no item
  };
  for (const Case& c : std::vector<Case>{
           {{0}, "Open"},
           {{0, 2, 0}, "C"},
           {{1}, nullptr},        // separator
           {{0, 1}, nullptr},     // separator inside a submenu
           {{0, 1, 0}, nullptr},  // through a separator
           {{2, 0}, nullptr},     // Rename has no children
           {{3, 0}, nullptr},     // an empty child list
           {{9}, nullptr},
           {{}, nullptr},
       }) {
    // A bad step anywhere yields null, be it past the end of a list, onto or through a separator,
    // or into an item without children. The empty path names no item either.
    const MenuItem* item = menu_item_at_path(items, c.path);
    if (c.expected == nullptr) {
      EXPECT_EQ(item, nullptr) << ::testing::PrintToString(c.path);
    } else {
      ASSERT_NE(item, nullptr) << ::testing::PrintToString(c.path);
      EXPECT_EQ(item->text, c.expected);
    }
  }
}

TEST_F(MenuModel, OnlyNonEmptyChildListsOpenSubmenus) {
  const std::vector<MenuItem> items = nested();
  EXPECT_TRUE(item_opens_submenu(items[0]));
  EXPECT_FALSE(item_opens_submenu(items[2]));
  // Empty has a child list, but with nothing in it; it is treated like Rename, which has none.
  EXPECT_FALSE(item_opens_submenu(items[3]));
  EXPECT_TRUE(submenu_of(items[3]).empty());
}

TEST_F(MenuModel, UserCommandIds) {
  MenuItem plain = new_plain_item(fonts, "Compress");
  EXPECT_FALSE(menu_item_user_command_id(plain).has_value());

  // The id is what follows the prefix, here "resize". The hex escape ends after 01 because u is
  // not a hex digit, so the string starts with that one byte.
  plain.identity = std::string("\x01uc:resize");
  EXPECT_EQ(menu_item_user_command_id(plain), "resize");

  plain.identity = "uc:resize";  // without the leading byte it is no user command
  EXPECT_FALSE(menu_item_user_command_id(plain).has_value());
}

TEST_F(MenuModel, OpenWithTitlesOfEveryShippedLanguage) {
  // The match is exact and minds the case: both "Open with" and "Open With" are listed, while all
  // lower case is refused below.
  for (const char* t : {"打开方式", "開啟方式", "Open with", "Open With", "Öffnen mit", "プログラムから開く"}) {
    EXPECT_TRUE(is_open_with_label(t)) << t;
  }
  EXPECT_FALSE(is_open_with_label("Open"));
  EXPECT_FALSE(is_open_with_label("open with"));
}

TEST_F(MenuModel, SettingAndClearingItemsResetsNavigation) {
  ContextMenu menu;
  // Stale values are put in first, so the checks show that set_menu_items resets them and did not
  // just find them empty.
  menu.loading = true;
  menu.kind = MenuKind::files;
  menu.open_path = {0};
  menu.scroll = {2, 1};
  menu.highlight = std::vector<std::size_t>{0, 0};
  set_menu_items(menu, nested());
  EXPECT_FALSE(menu.loading);
  // order and visible cover the four root items, separator included; nested items are not counted.
  EXPECT_EQ(menu.order, (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(menu.visible, menu.order);
  EXPECT_TRUE(menu.open_path.empty() && menu.scroll.empty());
  EXPECT_FALSE(menu.highlight.has_value());
  // Setting items keeps the kind, whereas clearing them below also returns it to none.
  EXPECT_EQ(menu.kind, MenuKind::files);

  // Filled again, since setting the items emptied it and clearing would otherwise have nothing to
  // reset.
  menu.open_path = {0};
  clear_menu_items(menu);
  EXPECT_TRUE(menu.items.empty() && menu.order.empty() && menu.visible.empty() && menu.open_path.empty());
  EXPECT_EQ(menu.kind, MenuKind::none);
}

}  // namespace
}  // namespace quorin::ui
