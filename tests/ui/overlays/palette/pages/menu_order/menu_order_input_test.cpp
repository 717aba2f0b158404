// The Context Menu Order page on a window: the file menu's entries are
// listed once the menu has been opened, and an entry hidden on the page is
// missing from the next menu.
#include "ui/overlays/palette/pages/menu_order/menu_order.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/menus/menu_customization.h"
#include "store/settings/settings_reset.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/menu_customize.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

// Sets what the real file menu shows, from file_menu(), against what the page lists, from
// listed(). Both depend on the stored menu customization, which is emptied around each test.
class MenuOrderActionsTest : public quorin::testing::HostedWindowTest {
 protected:
  MenuOrderActionsTest() {
    store::reset_all_settings_for_tests();
    store::set_menu_customization({});
    // The file is written before the window opens on the folder, so the pane has an entry for the
    // menu to open on.
    dir.write("a.txt", "a");
    open_window(dir.path().string());
  }
  ~MenuOrderActionsTest() override {
    store::set_menu_customization({});
    store::reset_all_settings_for_tests();
  }

  // The identities the file menu on a.txt shows, in order.
  std::vector<std::string> file_menu() {
    const FileMenuServices services{.fonts = fonts, .tabs = ctx};
    // A fresh menu leaves nothing of the one opened before.
    ui.context_menu = ContextMenu{};
    // Opening the menu also makes its entries known to the page, so some tests call this for that
    // effect alone.
    EXPECT_TRUE(open_context_menu(ui.context_menu, services, find_pane_cached(ui, ui.focused_pane_id), at("a.txt"),
                                  100, 100));
    std::vector<std::string> out;
    for (const MenuItem& item : ui.context_menu.items) {
      // The keys are copied into strings, so a result stays valid when the next call replaces the
      // menu.
      if (!item.is_separator()) out.emplace_back(menu_customization_key(item));
    }
    return out;
  }
  std::vector<std::string> listed() {
    std::vector<std::string> out;
    for (const MenuOrderRow& row : palette_of(ui.palette_state).page<MenuOrderPage>()->rows) {
      // Headers, settings rows and the entries of other menus are left out.
      if (row.is_entry() && row.menu == store::MenuKind::files) out.push_back(row.id);
    }
    return out;
  }
  void click(ElementKind kind, std::size_t row) {
    PaletteServices services = default_palette_services(fonts, ctx);
    PaletteClick click;
    click.element = element(kind, row);
    click.window_width = 1000;
    click.window_height = 800;
    handle_palette_click(ui, click, services);
  }

  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(MenuOrderActionsTest, AnEntryHiddenOnThePageLeavesTheNextMenu) {
  open_palette(palette_of(ui.palette_state), fonts);
  pages::MenuOrder::open(page_services);
  EXPECT_TRUE(listed().empty());  // never opened yet

  const std::vector<std::string> shown = file_menu();
  ASSERT_GE(shown.size(), 2U);
  // The page is opened again to build its rows from the entries now known.
  pages::MenuOrder::open(page_services);
  const std::vector<std::string> entries = listed();
  // The page must contain each shown entry but may list more, so the sizes are not compared.
  for (const std::string& id : shown) EXPECT_NE(std::ranges::find(entries, id), entries.end()) << id;

  const std::string gone = shown[1];
  const MenuOrderPage& page = *palette_of(ui.palette_state).page<MenuOrderPage>();
  click(ElementKind::MenuOrderItemToggle, *menu_order_entry_row(page, store::MenuKind::files, gone));
  // A hidden entry keeps its row on the page, so it can be switched on again. The row is looked up
  // anew after the click.
  EXPECT_TRUE(palette_of(ui.palette_state)
                  .page<MenuOrderPage>()->rows[*menu_order_entry_row(page, store::MenuKind::files, gone)]
                  .hidden);
  const std::vector<std::string> next = file_menu();
  EXPECT_EQ(std::ranges::find(next, gone), next.end());
  // Exactly one entry is gone; hiding it took nothing else along.
  EXPECT_EQ(next.size() + 1, shown.size());
}

TEST_F(MenuOrderActionsTest, MovesAndTheResetFollowTheStore) {
  file_menu();
  open_palette(palette_of(ui.palette_state), fonts);
  pages::MenuOrder::open(page_services);
  const std::vector<std::string> before = listed();
  ASSERT_GE(before.size(), 2U);
  const MenuOrderPage& page = *palette_of(ui.palette_state).page<MenuOrderPage>();
  click(ElementKind::MenuOrderMoveDown, *menu_order_entry_row(page, store::MenuKind::files, before[0]));
  // Moving the first entry down one place swaps it with the second and leaves the rest in order.
  std::vector<std::string> moved = before;
  std::swap(moved[0], moved[1]);
  EXPECT_EQ(listed(), moved);
  EXPECT_EQ(file_menu()[0], before[1]);

  // The reset returns true only when it changed something, which is why the second call below
  // returns false.
  EXPECT_TRUE(pages::MenuOrder::reset(page_services));
  EXPECT_EQ(store::menu_customization(), store::MenuCustomization{});
  EXPECT_FALSE(pages::MenuOrder::reset(page_services));  // at the defaults: nothing to record
}

}  // namespace
}  // namespace quorin::ui
