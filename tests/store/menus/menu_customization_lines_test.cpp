/*
 * Feeds setting lines one by one into a single MenuCustomization and then compares the whole
 * result, so a line that should be refused shows up if it leaves anything behind.
 */
#include <gtest/gtest.h>

#include "store/menus/menu_customization_lines.h"

namespace quorin::store {
namespace {

TEST(MenuCustomizationLine, AcceleratorsTakeOneKeyOrNone) {
  MenuCustomization menus;
  // An accelerator value splits at its first bar, so "/|a|b" gives the key / and the identity
  // "a|b". R is stored as r, and "none" stores an entry without a key.
  for (const auto& [key, value] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"menu_accel_files", "R|rename"},
           {"menu_accel_files", "none|tags"},
           {"menu_accel_files", "R |rename"},  // the key is not trimmed
           {"menu_accel_files", "rr|rename"},
           {"menu_accel_files", "é|rename"},
           {"menu_accel_files", "!|rename"},
           {"menu_accel_files", "r|"},
           {"menu_accel_files", "rename"},
           {"menu_accel_background", "/|a|b"},
           {"menu_order_sidebar_layout", ""},
           {"menu_order_sidebar_layout", "save%0Aas"},
           {"menu_hidden_none", "x"},
       }) {
    read_menu_customization_line(menus, key, value);
  }
  const std::vector<MenuAccel> files = {{"rename", U'r'}, {"tags", std::nullopt}};
  EXPECT_EQ(menus.menus[0].accels, files);
  EXPECT_EQ(menus.menus[1].accels, (std::vector<MenuAccel>{{"a|b", U'/'}}));
  EXPECT_EQ(menus.menus[3].order, (std::vector<std::string>{"save\nas"}));
  // Menus 2 and 4 must be empty, so the line for the unknown menu "none" changed nothing.
  EXPECT_EQ(menus, (MenuCustomization{{menus.menus[0], menus.menus[1], {}, menus.menus[3], {}}}));

  // The accelerator switches share the prefix but are settings of their own.
  EXPECT_FALSE(read_menu_customization_line(menus, "menu_accel_upper", "false"));
  EXPECT_FALSE(read_menu_customization_line(menus, "menu_accel", "false"));
}

}  // namespace
}  // namespace quorin::store
