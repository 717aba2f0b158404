// What a worker read of a menu's system items, saved for the Context Menu
// Order page: items the page lists already (in any language) stay out,
// labels that name the sample become templates, and the page asks again
// only for menus whose items it does not list.
#include "ui/overlays/palette/pages/menu_order/menu_order_system_items.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/menus/menu_customization.h"
#include "store/menus/menu_label_templates.h"
#include "store/settings/settings_reset.h"
#include "ui/overlays/menus/system_menu_cache.h"
#include "ui/overlays/palette/pages/menu_order/menu_order_page.h"

namespace quorin::ui {
namespace {

using store::MenuKind;
using Ids = std::vector<std::string>;

class MenuOrderSystemItemsTest : public ::testing::Test {
 protected:
  MenuOrderSystemItemsTest() { clear(); }
  ~MenuOrderSystemItemsTest() override { clear(); }
  static void clear() {
    store::reset_all_settings_for_tests();
    store::set_menu_customization({});
    clear_system_menu_cache();
  }

  static void save_order(MenuKind kind, Ids order) {
    store::update_customized_menu(kind, [&](store::CustomizedMenu& m) {
      m.order = std::move(order);
      return true;
    });
  }
  // A worker's list: an empty label is a separator.
  static std::vector<SystemItem> items(const Ids& labels) {
    std::vector<SystemItem> out;
    for (const std::string& label : labels) {
      SystemItem item;
      if (!label.empty()) item.label = label;
      out.push_back(std::move(item));
    }
    return out;
  }
  static Ids page_labels(MenuKind kind) {
    Ids out;
    for (const MenuEntry& e : menu_entries_of(kind)) out.push_back(e.label);
    return out;
  }

  quorin::testing::EnglishTexts english;
  const std::string slot{store::kLabelSlot};
};

TEST_F(MenuOrderSystemItemsTest, ReadItemsJoinTheOrderUnderTheirTemplatesUnlessListed) {
  // "Kopieren" is the copy item the page lists already, from a German menu.
  save_order(MenuKind::files, {"Kopieren"});
  const ProbedMenu probed{.kind = MenuKind::files,
                          .sample = {"/home/u/docs/report.txt"},
                          .items = items({"Open", "Open With", "", "Compress “report.txt”", "Copy", "Cut",
                                          "Send “report” to docs"})};
  EXPECT_TRUE(record_probed_menu(probed));
  EXPECT_EQ(store::customized_menu(MenuKind::files).order,
            (Ids{"Open", "Open With", "Compress “" + slot + "”", "Cut", "Send “" + slot + "” to " + slot, "Kopieren"}));
  EXPECT_EQ(page_labels(MenuKind::files),
            (Ids{"Open", "Open With", "Compress “<name>”", "Cut", "Send “<name>” to <name>", "Kopieren"}));

  // Read again for another file: everything is listed, under its template.
  EXPECT_FALSE(record_probed_menu(ProbedMenu{.kind = MenuKind::files,
                                             .sample = {"/tmp/a/notes.md"},
                                             .items = items({"Open", "Compress “notes.md”", "Copy"})}));
  EXPECT_EQ(store::customized_menu(MenuKind::background).order, Ids{});
}

TEST_F(MenuOrderSystemItemsTest, OnlyMenusWhoseReadItemsAreNotAllListedAreAskedFor) {
  // Nothing read yet in this run: both menus are asked for.
  EXPECT_EQ(menus_to_probe(), (std::vector{MenuKind::files, MenuKind::background}));

  SystemItemList read;
  push_system_item(read, "Open", true, MacShellAction::Open);
  read.items.push_back(SystemItem{});
  push_system_item(read, "Compress “a.txt”", false, MacShellAction::Compress);
  remember_system_menu_items(MenuKind::files, read);
  save_order(MenuKind::files, {"Open"});
  EXPECT_EQ(menus_to_probe(), (std::vector{MenuKind::files, MenuKind::background}));

  // A saved template covers the label that names a file.
  save_order(MenuKind::files, {"Open", "Compress “" + slot + "”"});
  EXPECT_EQ(menus_to_probe(), std::vector{MenuKind::background});
}

}  // namespace
}  // namespace quorin::ui
