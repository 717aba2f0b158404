// The Context Menu Order page's model and geometry: which entries a menu
// lists in which order, the rows a filter gives, moves over the shown
// entries, and what the pointer hits.
#include "ui/overlays/palette/pages/menu_order/menu_order_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/menus/menu_customization.h"
#include "store/menus/menu_customization_lines.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/pages/menu_order/menu_order_geometry.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using store::MenuKind;

// The panel and the hit-tests must use the same window size, or points taken from the panel would
// miss.
constexpr std::uint32_t kOrderW = 1000, kOrderH = 800;

// Works on the store, the page model and the geometry without a window. The customization and
// settings are shared state, so they are reset on both sides of each test.
class MenuOrderPageTest : public ::testing::Test {
 protected:
  MenuOrderPageTest() {
    store::reset_all_settings_for_tests();
    store::set_menu_customization({});
  }
  ~MenuOrderPageTest() override {
    store::set_menu_customization({});
    store::reset_all_settings_for_tests();
  }

  // Stores an order as if the menu had been opened before. Only the order is replaced; the menu's
  // other stored fields stay. The callback returns true to report a change.
  static void remember(MenuKind kind, std::vector<std::string> order) {
    store::update_customized_menu(kind, [&](store::CustomizedMenu& m) {
      m.order = order;
      return true;
    });
  }
  static std::vector<std::string> ids(MenuKind kind) {
    std::vector<std::string> out;
    for (const MenuEntry& e : menu_entries_of(kind)) out.push_back(e.id);
    return out;
  }
  // Builds the page anew from the store on each call. Entries get a leading dot, so that an entry
  // and a header with similar words cannot be confused.
  std::vector<std::string> row_texts(std::string_view query) {
    const MenuOrderPage page = build_menu_order_page(fonts, {}, query);
    std::vector<std::string> out;
    for (const MenuOrderRow& row : page.rows) out.push_back(row.is_entry() ? "· " + row.label.text : row.label.text);
    return out;
  }

  // The expected labels below are English, so the texts are held in English for as long as the
  // fixture lives.
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
};

// A fixed sidebar menu takes the stored order only for the entries it
// names; ids it does not know are skipped and the rest still apply.
TEST_F(MenuOrderPageTest, FixedMenusPlaceOnlyTheEntriesTheStoredOrderNames) {
  struct Case {
    std::vector<std::string> stored;
    std::vector<std::string> expected;
  };
  // In the default order rename and delete hold places 1 and 3. With delete and rename stored,
  // those two places are refilled in the stored order, while new_child and recolor stay at 0 and
  // 2.
  const std::vector<Case> cases = {
      {{}, {"new_child", "rename", "recolor", "delete"}},
      // A, B, C, D with D then B stored reads A, D, C, B.
      {{"delete", "rename"}, {"new_child", "delete", "recolor", "rename"}},
      {{"gone", "delete", "no such entry", "rename"}, {"new_child", "delete", "recolor", "rename"}},
  };
  for (const Case& c : cases) {
    remember(MenuKind::sidebar_tag, c.stored);
    EXPECT_EQ(ids(MenuKind::sidebar_tag), c.expected) << c.stored.size();
  }
  // Only the sizes are checked for these two menus, so a new built-in entry means changing the
  // number.
  EXPECT_EQ(ids(MenuKind::sidebar_layout).size(), 7U);
  EXPECT_EQ(ids(MenuKind::sidebar_bookmark).size(), 3U);
}

TEST_F(MenuOrderPageTest, UnknownIdsInConfigLinesKeepTheRestOfTheOrder) {
  store::MenuCustomization parsed;
  // Each call reads one id and adds to the same result. The reader returns true for unknown ids as
  // well, so a stale line does not stop the ones after it.
  for (const char* id : {"bogus", "delete", "no_such_entry", "rename"}) {
    ASSERT_TRUE(store::read_menu_customization_line(parsed, "menu_order_sidebar_tag", id));
  }
  store::set_menu_customization(parsed);
  EXPECT_EQ(ids(MenuKind::sidebar_tag), (std::vector<std::string>{"new_child", "delete", "recolor", "rename"}));
}

TEST_F(MenuOrderPageTest, RowsFollowTheRememberedEntriesAndTheFilter) {
  // Before the file menu was ever opened its header is followed by the note.
  const std::vector<std::string> fresh = row_texts("");
  // Guards the fixed indexes below, which go up to 6. Rows 0 to 4 come before the first menu
  // header.
  ASSERT_GE(fresh.size(), 7U);
  EXPECT_EQ(fresh[0], "Lock in-menu drag reorder");
  EXPECT_EQ(fresh[4], "Enter search (menu search box)");
  EXPECT_EQ(fresh[5], "File context menu");
  EXPECT_EQ(fresh[6], "(items appear here after you open that menu)");

  // The placeholder bytes in the second id are shown to the user as <name>.
  remember(MenuKind::files, {"qq-open", "Zip \xEF\xBF\xBC", "qq-rename"});
  const std::vector<std::string> remembered = row_texts("");
  // Rows 5 to 8 are the header and its three entries; the note is gone once entries are known.
  EXPECT_EQ(std::vector<std::string>(remembered.begin() + 5, remembered.begin() + 9),
            (std::vector<std::string>{"File context menu", "· qq-open", "· Zip <name>", "· qq-rename"}));

  // A filter keeps the matching entries under their menus' headers.
  EXPECT_EQ(row_texts("qq-ren"), (std::vector<std::string>{"File context menu", "· qq-rename"}));
  const std::vector<std::string> renames = row_texts("Rename");
  EXPECT_EQ(std::ranges::count(renames, "Sidebar · Tag menu") + std::ranges::count(renames, "Sidebar · Layout menu") +
                std::ranges::count(renames, "Sidebar · Bookmark menu"),
            3);
  EXPECT_EQ(row_texts("zzqx"), (std::vector<std::string>{"No menu entry matches that."}));
}

TEST_F(MenuOrderPageTest, MovesPermuteOnlyTheShownEntries) {
  struct Case {
    const char* name;
    std::vector<std::string> shown;
    // Both indexes count within the shown list, not within the stored order.
    std::size_t from, to;
    bool changed;
    std::vector<std::string> order;
  };
  // In the filtered case b and d hold stored places 1 and 3. Moving d before b gives d, b, which
  // is written back to those same places: a, d, c, b. A target equal to the start or beyond the
  // last shown entry changes nothing.
  const std::vector<Case> cases = {
      {"first up", {"a", "b", "c", "d"}, 0, 0, false, {"a", "b", "c", "d"}},
      {"past the end", {"a", "b", "c", "d"}, 3, 4, false, {"a", "b", "c", "d"}},
      {"down one", {"a", "b", "c", "d"}, 1, 2, true, {"a", "c", "b", "d"}},
      // A filter showing b and d: a and c stay where they are.
      {"filtered", {"b", "d"}, 1, 0, true, {"a", "d", "c", "b"}},
  };
  for (const Case& c : cases) {
    // Stored again for each case, because the case before may have changed the order.
    remember(MenuKind::files, {"a", "b", "c", "d"});
    EXPECT_EQ(move_menu_entry(MenuKind::files, c.shown, c.from, c.to), c.changed) << c.name;
    EXPECT_EQ(store::customized_menu(MenuKind::files).order, c.order) << c.name;
  }
}

TEST_F(MenuOrderPageTest, ChipsShowTheKeyUppercaseOrNotSet) {
  remember(MenuKind::files, {"open", "zzz"});
  store::update_customized_menu(MenuKind::files, [](store::CustomizedMenu& m) {
    m.accels.push_back({"zzz", U'q'});
    return true;
  });
  // The chip's text is made when the page is built, so each check builds a new page to see the
  // current settings.
  const auto chip = [&](std::string_view id) {
    const MenuOrderPage page = build_menu_order_page(fonts, {}, "");
    return page.rows[*menu_order_entry_row(page, MenuKind::files, id)].chip.text;
  };
  EXPECT_EQ(chip("zzz"), "Q");
  // Only the display changes; the stored key is a lowercase q throughout.
  store::menu_accel_upper.set(false);
  EXPECT_EQ(chip("zzz"), "q");
  store::update_customized_menu(MenuKind::files, [](store::CustomizedMenu& m) {
    // An accelerator entry may be present without a key, and the chip then says so instead of
    // staying blank.
    m.accels = {{"zzz", std::nullopt}};
    return true;
  });
  EXPECT_EQ(chip("zzz"), "Not set");
}

// Adds a shown palette with three file entries and asks what lies under a point. The entries are
// stored before the page is built, since the page lists what the store holds at that moment.
class MenuOrderHitTest : public MenuOrderPageTest {
 protected:
  MenuOrderHitTest() {
    remember(MenuKind::files, {"a", "b", "c"});
    // No frames run here to open the palette, so its shown state and position are set by hand.
    state.shown = true;
    state.open_position = 1;
    state.show(build_menu_order_page(fonts, {}, ""));
    // Taken last, because the rectangle depends on the palette state set up above.
    panel = palette_rect(state, kOrderW, kOrderH);
  }
  SettingsElement at(std::pair<float, float> p) { return palette_hit_test(state, kOrderW, kOrderH, p.first, p.second); }
  // Reads first_visible on each call, so it follows a test that scrolls. A row above the first
  // visible one must not be asked for, as the unsigned subtraction would wrap.
  Rect row_rect(std::size_t row) const {
    return menu_order_row_rect(row - state.page<MenuOrderPage>()->first_visible, panel);
  }
  std::size_t entry(std::string_view id) const {
    return *menu_order_entry_row(*state.page<MenuOrderPage>(), MenuKind::files, id);
  }
  static std::pair<float, float> middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

  PaletteState state;
  Rect panel;
};

TEST_F(MenuOrderHitTest, RowsAnswerByControl) {
  MenuOrderPage& page = *state.page<MenuOrderPage>();
  struct Case {
    const char* name;
    std::pair<float, float> point;
    EK kind;
    std::size_t index;
  };
  const auto check = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      const SettingsElement e = at(c.point);
      EXPECT_EQ(e.kind, c.kind) << c.name;
      // For plain panel and outside hits the index is not compared; the 0 in those cases is a
      // filler.
      if (c.kind != EK::Panel && c.kind != EK::Outside) {
        EXPECT_EQ(e.index, c.index) << c.name;
      }
    }
  };
  check({
      {"back", middle(menu_order_back_rect(page, panel)), EK::MenuOrderBack, 0},
      {"reset", middle(menu_order_reset_rect(page, panel)), EK::MenuOrderReset, 0},
      {"drag lock", middle(row_rect(0)), EK::MenuOrderDragLock, 0},
      {"uppercase", middle(row_rect(2)), EK::MenuOrderAccelUpper, 2},
      {"search chip", middle(menu_entry_parts(page, row_rect(4)).chip), EK::MenuOrderAccelKey, 4},
      {"header", middle(row_rect(5)), EK::Panel, 0},
      {"outside", {panel.x - 5, panel.y + 100}, EK::Outside, 0},
  });
  // Scrolls the list so that a is the top row, which brings all three entries into view. The
  // rectangles below are computed after this line for that reason.
  page.first_visible = entry("a");
  const auto parts = [&](std::string_view id) { return menu_entry_parts(page, row_rect(entry(id))); };
  // The first entry has nowhere to go up and the last nowhere to go down. Those arrows answer as
  // plain panel, not as the row, so a press there does nothing to the entry.
  check({
      {"switch", middle(parts("b").toggle), EK::MenuOrderItemToggle, entry("b")},
      {"chip", middle(parts("b").chip), EK::MenuOrderAccelKey, entry("b")},
      {"up", middle(parts("b").up), EK::MenuOrderMoveUp, entry("b")},
      {"down", middle(parts("b").down), EK::MenuOrderMoveDown, entry("b")},
      {"first entry's up", middle(parts("a").up), EK::Panel, 0},
      {"last entry's down", middle(parts("c").down), EK::Panel, 0},
      {"label", {row_rect(entry("b")).x + 40, middle(row_rect(entry("b"))).second}, EK::MenuOrderRow, entry("b")},
  });
}

TEST_F(MenuOrderHitTest, AcceleratorsOffLeaveNoChipToPress) {
  // Switched off after the page was built: the hit-test follows the setting itself, without a
  // rebuild.
  store::menu_accel.set(false);
  MenuOrderPage& page = *state.page<MenuOrderPage>();
  EXPECT_EQ(at(middle(menu_entry_parts(page, row_rect(4)).chip)).kind, EK::Panel);
  EXPECT_EQ(at(middle(row_rect(2))).kind, EK::Panel);
  // The accelerator switch still answers, so the feature can be turned on again.
  EXPECT_EQ(at(middle(row_rect(1))).kind, EK::MenuOrderAccel);
  page.first_visible = entry("a");
  // On an entry the chip's area becomes part of the row, while on the search row above it is plain
  // panel.
  EXPECT_EQ(at(middle(menu_entry_parts(page, row_rect(entry("b"))).chip)).kind, EK::MenuOrderRow);
}

TEST_F(MenuOrderHitTest, ADraggedEntryDropsWithinItsOwnMenu) {
  MenuOrderPage& page = *state.page<MenuOrderPage>();
  page.first_visible = entry("a");
  // The drag is set directly in its moving state, so no press or movement threshold is involved.
  page.drag = MenuOrderDrag{.row = entry("a"), .grab_offset = 10, .press_y = 0, .pointer_y = 0, .dragging = true};
  EXPECT_EQ(menu_order_drop_row(page, panel, middle(row_rect(entry("b"))).second), entry("b"));
  // The pointer is at the panel's bottom edge, past c, but the drop is held to the last entry of
  // the same menu. The top edge is held to a in the same way.
  EXPECT_EQ(menu_order_drop_row(page, panel, panel.y + panel.height), entry("c"));
  EXPECT_EQ(menu_order_drop_row(page, panel, panel.y), entry("a"));
}

}  // namespace
}  // namespace quorin::ui
