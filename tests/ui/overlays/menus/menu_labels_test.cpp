#include "ui/overlays/menus/menu_labels.h"

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace quorin::ui {
namespace {

// The texts are checked in English; the language is process-wide, so each
// test puts the previous one back.
class MenuLabels : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0}); }
  void TearDown() override { i18n::set_language(previous); }
  i18n::Language previous = i18n::current_language();
};

TEST_F(MenuLabels, IndexedTablesEndAtTheirLastEntry) {
  EXPECT_EQ(layout_menu_action_id(0), "save_current_as");
  EXPECT_EQ(layout_menu_action_id(5), "save_into");
  EXPECT_EQ(layout_menu_action_id(9), "delete");
  EXPECT_FALSE(layout_menu_action_id(10).has_value());
  EXPECT_EQ(bookmark_folder_menu_label(0), "New subfolder");
  EXPECT_EQ(bookmark_folder_menu_label(2), "Delete folder");
  EXPECT_FALSE(bookmark_folder_menu_label(3).has_value());
  EXPECT_EQ(tree_action_key(2), "recolor");
  EXPECT_FALSE(tree_action_key(4).has_value());
}

}  // namespace
}  // namespace quorin::ui
