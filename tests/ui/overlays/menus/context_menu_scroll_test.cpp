/*
 * Checks the geometry behind scrolling and dragging menu rows, and the order in which icon keys
 * are gathered. Menus are built by hand with numbered items and no search row, then given a
 * highlight and a window height. Several results are held against layout_menu_panels, because the
 * scroll code and the layout must agree on how many rows fit, or the highlighted row would end up
 * outside the drawn ones.
 */
#include "ui/overlays/menus/context_menu_scroll.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/context_menu_layout.h"

namespace quorin::ui {
namespace {

class MenuScroll : public ::testing::Test {
 protected:
  text::FontContext fonts = text::testing::pinned_fonts();

  std::vector<MenuItem> numbered(std::size_t n, std::string_view prefix) {
    std::vector<MenuItem> items;
    for (std::size_t i = 0; i < n; ++i) items.push_back(new_plain_item(fonts, std::string(prefix) + std::to_string(i)));
    return items;
  }

  ContextMenu menu_of(std::size_t n) {
    ContextMenu menu;
    set_menu_items(menu, numbered(n, "Item "));
    menu.no_search_row = true;
    menu.open = true;
    return menu;
  }

  std::size_t scrolled_to(ContextMenu& menu, std::vector<std::size_t> highlight, int height) {
    // A highlight is a path with one index per level, and scroll has one entry per level too, so
    // the last entry is the one for the highlighted panel. The path must not be empty; at() throws
    // if no entry was made for that depth.
    menu.highlight = std::move(highlight);
    ensure_menu_highlight_visible(menu, height);
    return menu.scroll.at(menu.highlight->size() - 1);
  }
};

TEST_F(MenuScroll, RootMovesTheLeastToShowTheHighlight) {
  // Of the 100 px, 16 are not available to rows, and the remaining 84 hold three rows of 26. Row 5
  // as the last one shown gives 5 − 3 + 1 = 3.
  ContextMenu menu = menu_of(10);  // window 100: three rows shown, max scroll 7
  struct Case {
    std::size_t from, highlight, expected;
  };
  for (const Case& c : std::vector<Case>{
           {0, 1, 0},  // already shown
           {0, 5, 3},  // below: the highlighted row becomes the last drawn
           {0, 9, 7},
           {7, 8, 7},
           {7, 1, 1},  // above: it becomes the first
       }) {
    menu.scroll = {c.from};
    EXPECT_EQ(scrolled_to(menu, {c.highlight}, 100), c.expected) << c.from << " -> " << c.highlight;
  }
}

TEST_F(MenuScroll, RootWithATitleScrollsToARowTheLayoutDraws) {
  ContextMenu menu = menu_of(10);
  menu.title = text::shape_ui_text(fonts, "10 items", 4096);
  // The scroll carries over from one highlight to the next, as when stepping down with a key. The
  // title takes height from the rows, so a count that ignored it would stop one or more rows
  // short.
  for (std::size_t h = 0; h < 10; ++h) {
    scrolled_to(menu, {h}, 130);
    const auto rows = layout_menu_panels(menu, 400, 130)[0].rows;
    EXPECT_NE(std::find(rows.begin(), rows.end(), h), rows.end()) << h;
  }
}

TEST_F(MenuScroll, SubmenuEntriesAreAddedUpToTheirDepth) {
  ContextMenu menu = menu_of(3);
  menu.items[1].submenu = numbered(20, "Child ");
  menu.open_path = {1};
  // Window 200: 184 px hold seven rows; showing child 15 starts at 9.
  EXPECT_EQ(scrolled_to(menu, {1, 15}, 200), 9u);
  // The root got an entry as well, 0, because the submenu's entry has to be at index 1. With seven
  // rows shown, 15 − 7 + 1 = 9.
  EXPECT_EQ(menu.scroll, (std::vector<std::size_t>{0, 9}));
  const auto panels = layout_menu_panels(menu, 400, 200);
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[1].rows.back(), 15u);
}

TEST_F(MenuScroll, RowTopsAndDragOffset) {
  ContextMenu menu = menu_of(3);
  menu.items.insert(menu.items.begin(), menu_separator());
  // Items were inserted behind the menu's back, so order and visible must be rebuilt to cover all
  // four.
  set_menu_items(menu, std::move(menu.items));
  const auto tops = row_tops(menu, {0, 1, 2, 3});
  ASSERT_EQ(tops.size(), 4u);
  EXPECT_FLOAT_EQ(tops[1].second, 9);
  EXPECT_FLOAT_EQ(tops[3].second, 9 + 2 * 26);

  menu.anchor_y = 50;  // rows from 54; the last slot's top at 54 + 9 + 2 * 26
  // The row is centred on the pointer: 87 less half a row (13) less the list top (54) gives 20.
  // Pointers beyond either end are held to 0 and to the last slot, 9 + 2 × 26 = 61.
  for (auto [pointer, offset] : std::vector<std::pair<float, float>>{{0, 0}, {54 + 13 + 20, 20}, {900, 61}}) {
    EXPECT_EQ(drag_row_offset(menu, 400, 600, pointer), offset) << pointer;
  }
}

TEST_F(MenuScroll, IconKeysDepthFirst) {
  ContextMenu menu = menu_of(3);
  // An item's own key comes before those of its children, and its children before the next item.
  // Items without an icon add nothing.
  menu.items[0].icon = fs::IconKey::extension("a");
  menu.items[0].submenu = numbered(2, "Child ");
  (*menu.items[0].submenu)[1].icon = fs::IconKey::extension("b");
  menu.items[2].icon = fs::IconKey::extension("c");
  const auto keys = menu_icon_keys(menu);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].extension_text(), "a");
  EXPECT_EQ(keys[1].extension_text(), "b");
  EXPECT_EQ(keys[2].extension_text(), "c");
}

}  // namespace
}  // namespace quorin::ui
