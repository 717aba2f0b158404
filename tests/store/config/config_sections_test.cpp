/*
 * Covers the config sections that hold lists and nested models: recent folders, pins, menus, the
 * quick bar, hide rules and column sets. The tests fill the global models, turn them into text
 * with format_config, and after a reset load that text again through parse_config and
 * apply_config_file. Models left at their defaults write nothing, so a state such as an emptied
 * quick bar needs its own marker. Strings from outside must come back unchanged without ever
 * breaking out of their line.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/config/config_ini.h"
#include "store/config/path_lists.h"
#include "store/menus/menu_customization.h"
#include "store/openwith/open_with_pins.h"
#include "store/quickbar/quick_bar.h"
#include "store/recents/recent_folders.h"
#include "store/settings/columns_book.h"
#include "store/settings/hide_rules.h"
#include "store/settings_fixture.h"

namespace quorin::store {
namespace {

using ConfigSections = SettingsTest;

bool has_line(const std::string& text, std::string_view line) {
  return text.find("\n" + std::string(line) + "\n") != std::string::npos;
}

TEST_F(ConfigSections, EmptyModelsWriteNoRun) {
  const std::string text = format_config();
  for (std::string_view key : {"columns", "columns_this_pc", "openwith_pin", "recent", "menu_order_files",
                               "menu_hidden_files", "menu_accel_files", "quickbar_layout", "quickbar_item",
                               "favbar_root"}) {
    EXPECT_EQ(text.find("\n" + std::string(key) + " = "), std::string::npos) << key;
  }
  EXPECT_EQ(text.find("\n\n"), std::string::npos);  // no section comment either
}

TEST_F(ConfigSections, AnEmptyQuickBarIsWrittenAsNoneAndReadBackEmpty) {
  QuickBarSettings settings;
  // An untouched quick bar writes no quickbar lines, so an emptied one could not be told apart
  // from it without the explicit "none".
  settings.items.clear();
  set_quick_bar_settings(settings);
  const std::string text = format_config();
  EXPECT_TRUE(has_line(text, "quickbar_item = none"));
  reset_all_settings_for_tests();
  apply_config_file(parse_config(text));
  EXPECT_TRUE(quick_bar_settings().items.empty());
}

// Folder and program names are outside input: whatever they hold, a field
// stays inside its own line.
TEST_F(ConfigSections, LineFeedsInPathsAndNamesCannotAddLines) {
  // The middle of this name is a valid setting line. Written raw, it would switch
  // auto_install_update off on the next load, and the closing CR LF would be lost to trimming.
  const std::string evil = "/tmp/x\nauto_install_update = false\r\n";
  set_recent_folders({{evil, 2.0, 5}});
  set_hidden_storage({evil});
  set_network_places({evil});
  set_open_with_pins({{"." + evil, evil, evil}});
  QuickBarSettings bar;
  bar.items = {QuickBarBookmark{evil}};
  set_quick_bar_settings(bar);
  MenuCustomization menus;
  menus.menus[0].order = {evil};
  menus.menus[0].hidden = {evil};
  menus.menus[0].accels = {{evil, U'x'}};
  set_menu_customization(menus);
  HideRule rule;
  // A show rule with a folder is written as a hide_rule line, which puts the hostile folder name
  // into that format too.
  rule.show = true;
  rule.scope = 1;
  rule.pattern = "*.bak";
  rule.folder = evil;
  set_hide_rules({rule});

  const std::string text = format_config();
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_FALSE(has_line(text, "auto_install_update = false"));

  reset_all_settings_for_tests();
  apply_config_file(parse_config(text));
  // Still on after the load, so the embedded line was never read as a setting, while the checks
  // below show that the names kept their line breaks.
  EXPECT_TRUE(auto_install_update());
  EXPECT_EQ(recent_folders().at(0).path, evil);
  EXPECT_EQ(hidden_storage_list().at(0), evil);
  EXPECT_EQ(network_places().at(0), evil);
  EXPECT_EQ(open_with_pins().at(0).name, evil);
  EXPECT_EQ(open_with_pins().at(0).program, evil);
  EXPECT_EQ(quick_bar_settings().items, bar.items);
  EXPECT_EQ(menu_customization(), menus);
  EXPECT_EQ(hide_rules().at(0).folder, evil);
}

TEST_F(ConfigSections, ColumnSetsReplaceOnlyTheEntriesTheFileNames) {
  book_set_entry(*columns_book_write(), kThisPcColumns, parse_column_set("size", true));
  apply_config_file(parse_config("columns = -age,bogus\n"));
  const ColumnsBook book = *columns_book_read();
  // The unknown name is dropped, and the columns that the line leaves out are appended after -age,
  // so a short line still gives a full set.
  EXPECT_EQ(column_set_text(book.entries[kFolderColumns]), "-age,date,type,folders,files,size");
  // The text has no columns_this_pc line, and this entry reads as the default set after loading
  // even though it was written to above.
  EXPECT_TRUE(is_default_column_set(book.entries[kThisPcColumns]));
  EXPECT_TRUE(has_line(format_config(), "sidebar_tree_follow = true\ncolumns = -age,date,type,folders,files,size"));
}

}  // namespace
}  // namespace quorin::store
