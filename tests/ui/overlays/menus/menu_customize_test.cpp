/*
 * Checks how a saved customization and the accelerator settings shape a context menu: its order,
 * hidden items, letters and search hint. The tests store a customization, build items with pinned
 * fonts, run them through the customizing functions and read the result back as plain strings.
 * Settings and language belong to the whole process, so the fixture resets or restores them around
 * each test.
 */
#include "ui/overlays/menus/menu_customize.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "i18n/message_formatters.h"
#include "store/menus/menu_customization_ops.h"
#include "store/menus/menu_default_accels.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"

namespace quorin::ui {
namespace {

class MenuCustomize : public ::testing::Test {
 protected:
  void SetUp() override {
    store::reset_all_settings_for_tests();
    i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  }
  void TearDown() override {
    store::reset_all_settings_for_tests();
    i18n::set_language(previous);
  }

  static void save(MenuKind kind, const std::function<bool(store::CustomizedMenu&)>& change) {
    store::update_customized_menu(kind, change);
  }
  static std::vector<std::string> keys_of(const std::vector<MenuItem>& items) {
    std::vector<std::string> out;
    // Separators have no key of their own, so "-" marks their place and the expected lists show
    // where they ended up.
    for (const MenuItem& item : items) out.emplace_back(item.is_separator() ? "-" : menu_customization_key(item));
    return out;
  }
  static std::string accel_of(const MenuItem& item) {
    if (item.accel == kNoAccel) return "";
    // "?" means a letter was assigned but has no shaped label, which must not look like an item
    // without a letter.
    return item.accel_label ? item.accel_label->text : "?";
  }

  // Member initialisers run before SetUp, so this still holds the language that was active before
  // the switch to English.
  i18n::Language previous = i18n::current_language();
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(MenuCustomize, SavedOrderHiddenItemsAndSeparatorsShapeTheBuiltMenu) {
  save(MenuKind::files, [](store::CustomizedMenu& m) {
    // "Rename" is in neither list. Cut and Get Info drop out, Copy and Open trade places around
    // the first separator, and rename stays last.
    m.order = {"Copy", "Open"};
    m.hidden = {"Cut", "Get Info"};
    return true;
  });
  std::vector<MenuItem> items;
  items.push_back(new_plain_item(fonts, "Open"));
  items.push_back(new_plain_item(fonts, "Get Info"));
  items.push_back(menu_separator());
  items.push_back(new_plain_item(fonts, "Copy"));
  items.push_back(new_plain_item(fonts, "Cut"));
  items.push_back(menu_separator());
  items.push_back(push_enabled_menu_item(fonts, "Rename", "rename"));
  customize_menu_items(items, MenuKind::files, fonts);
  EXPECT_EQ(keys_of(items), (std::vector<std::string>{"Copy", "-", "Open", "-", "rename"}));
  // Letters by identity: the own item by its id, the system items by label,
  // upper-cased while that setting is on.
  EXPECT_EQ(accel_of(items[0]), "C");
  EXPECT_EQ(accel_of(items[2]), "O");
  EXPECT_EQ(accel_of(items[4]), "M");
  // The key itself stays lower case; upper-casing touches the label alone.
  EXPECT_EQ(items[4].accel, U'm');
}

TEST_F(MenuCustomize, AKeyGoesToTheFirstItemThatWantsItOnly) {
  save(MenuKind::background, [](store::CustomizedMenu& m) {
    // "Other" asks for g, which "Group by" further up already takes, so it ends up with no letter
    // at all instead of a second g.
    return store::set_menu_item_accel(m, MenuKind::background, "Other", U'g');
  });
  store::menu_accel_upper.set(false);
  std::vector<MenuItem> items;
  items.push_back(new_identity_submenu_item(fonts, "Group by", "group_menu", {}));
  items.push_back(new_plain_item(fonts, "Other"));
  assign_menu_accelerators(items, MenuKind::background, fonts);
  EXPECT_EQ(accel_of(items[0]), "g");
  EXPECT_EQ(items[1].accel, kNoAccel);

  store::menu_accel.set(false);
  std::vector<MenuItem> off;
  off.push_back(new_identity_submenu_item(fonts, "Group by", "group_menu", {}));
  assign_menu_accelerators(off, MenuKind::background, fonts);
  EXPECT_EQ(off[0].accel, kNoAccel);
}

TEST_F(MenuCustomize, TheSearchKeyAndItsHint) {
  EXPECT_EQ(i18n::msg_ctxmenu_search_hint("/"), "Press / to search");
  ContextMenu menu;
  menu.kind = MenuKind::files;
  update_search_hint(menu, fonts);
  ASSERT_TRUE(menu.texts.search_hint);
  EXPECT_EQ(menu.texts.search_hint->text, "Press / to search");

  save(MenuKind::files, [](store::CustomizedMenu& m) {
    // The search key is saved through the same function as item letters, under an identity of its
    // own.
    return store::set_menu_item_accel(m, MenuKind::files, store::kMenuSearchIdentity, U'k');
  });
  update_search_hint(menu, fonts);
  EXPECT_EQ(menu.texts.search_hint->text, "Press K to search");

  menu.kind = MenuKind::sidebar_tag;  // no search key by default
  // A hint left over from the files menu has to be removed here, not just left unchanged.
  update_search_hint(menu, fonts);
  EXPECT_FALSE(menu.texts.search_hint);
  menu.kind = MenuKind::files;
  store::menu_accel.set(false);
  // The files menu still has its saved k, so the missing key can come from the switched-off
  // setting alone.
  EXPECT_EQ(menu_search_key(menu), std::nullopt);
}

TEST_F(MenuCustomize, TypedCharactersNormaliseToBindableKeys) {
  struct Case {
    char32_t typed;
    bool case_sensitive;
    std::optional<char32_t> key;
  };
  // M folds to m when case is ignored and matches nothing when it counts. Characters outside the
  // bindable set, such as é and +, give no key.
  const std::vector<Case> cases = {
      {U'm', false, U'm'}, {U'M', false, U'm'}, {U'M', true, std::nullopt}, {U'7', true, U'7'},
      {U'/', false, U'/'}, {U'[', false, U'['}, {U'é', false, std::nullopt}, {U'+', false, std::nullopt},
  };
  for (const Case& c : cases) {
    // The cast makes a failure print the code point as a number, since a char32_t cannot be
    // written to a narrow stream.
    EXPECT_EQ(key_matches_accelerator(c.typed, c.case_sensitive), c.key) << static_cast<std::uint32_t>(c.typed);
  }
}

}  // namespace
}  // namespace quorin::ui
